VAR r: INTEGER;
BEGIN r := (1 + 2; END.