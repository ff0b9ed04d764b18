VAR x: BYTE; a: INTEGER;
BEGIN IF x < 5 THEN { a := 1; } ELSE { a := 2; } IF a = 1 THEN { x := 0; } END.