VAR i: INTEGER;
BEGIN FOR i := 1 DO { i := 1; } END.