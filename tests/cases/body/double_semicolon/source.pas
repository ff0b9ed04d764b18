VAR a: BYTE;
BEGIN a := 1;; END.