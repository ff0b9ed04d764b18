VAR y: BYTE; c: CHAR; r: INTEGER;
BEGIN r := y + c; END.