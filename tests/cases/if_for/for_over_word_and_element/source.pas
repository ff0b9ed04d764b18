VAR w: WORD; a: ARRAY[1..3] OF INTEGER; s: INTEGER;
BEGIN FOR w := 1 TO 3 DO { s := s + w; } END.