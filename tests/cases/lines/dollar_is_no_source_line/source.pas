VAR a: BYTE;$BEGIN$b := 1; END.
