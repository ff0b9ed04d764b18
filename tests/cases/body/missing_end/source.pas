VAR a: BYTE;
BEGIN a := 1;
