VAR a: INTEGER;
BEGIN IF a > 1 THEN { IF a > 2 THEN { a := 3; } } ELSE { a := 0; } a := a / 2; END.