VAR a: INTEGER;
BEGIN IF a = 1 { a := 1; } END.