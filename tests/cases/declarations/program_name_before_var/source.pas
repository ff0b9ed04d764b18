PROGRAM demo;
VAR a, b: INTEGER;
BEGIN a := 1; b := 2; WRITELN(a); END.