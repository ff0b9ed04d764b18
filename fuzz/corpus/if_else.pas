VAR a, b: INTEGER;
BEGIN
IF a < b THEN { a := 1; } ELSE { b := 2; }
IF a >= 3 THEN { IF b <> a THEN { a := a + 1; } }
IF a = b THEN { a := 0; } ELSE { b := a - 1; }
IF a <= b THEN { b := 1; } IF a > b THEN { b := 2; }
END.