VAR a: BYTE;
CONST b = 5;
BEGIN a := 1; END.