VAR a: BYTE;
BEGIN a := 1; END a := 2; END.