VAR a: BYTE;
  ab, AB: INTEGER;
BEGIN a := 1; END.