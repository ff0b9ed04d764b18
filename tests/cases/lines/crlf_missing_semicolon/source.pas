VAR a: INTEGER;
BEGIN
a := 1;
a := 2
a := 3;
END.
