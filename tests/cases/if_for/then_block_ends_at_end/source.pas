VAR a: INTEGER;
BEGIN IF a = 1 THEN { a := 1;
END.