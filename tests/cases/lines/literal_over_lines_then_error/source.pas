VAR a: INTEGER;
BEGIN
WRITELN("one
two
three");
b := 1;
END.
