VAR a b c: BYTE;
BEGIN c := 1; END.