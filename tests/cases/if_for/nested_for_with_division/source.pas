VAR i, j, s: INTEGER;
BEGIN FOR i := 1 TO 3 DO { FOR j := 1 TO 3 DO { s := s + i / j; } } END.