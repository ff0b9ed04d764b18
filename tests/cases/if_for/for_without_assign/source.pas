VAR i: INTEGER;
BEGIN FOR i = 1 TO 10 DO { i := 1; } END.