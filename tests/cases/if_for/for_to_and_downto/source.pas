VAR i: INTEGER; b: BYTE; s: INTEGER;
BEGIN FOR i := 1 TO 10 DO { s := s + i; } FOR b := 10 DOWNTO 1 DO { s := s - b; } END.