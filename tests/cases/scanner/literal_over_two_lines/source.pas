VAR a: BYTE;
BEGIN WRITE("one
two"); END.