VAR a: INTEGER;
BEGIN
a := "one
two";
END.
