VAR a: INTEGER;
BEGIN
a := 1;a := 2;
b := 3;
END.