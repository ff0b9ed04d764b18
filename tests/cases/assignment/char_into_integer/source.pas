VAR a: INTEGER;
BEGIN a := "x"; END.