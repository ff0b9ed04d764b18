VAR a: foo;
BEGIN END.