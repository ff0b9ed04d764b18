VAR c: CHAR;
BEGIN c := "abc"; END.