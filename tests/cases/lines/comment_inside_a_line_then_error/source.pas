VAR a: INTEGER;
BEGIN a := 1; /* one
two */ a := 2; /* three
four
five */ WRITELN(b);
END.
