/* A "$" inside a literal prints as it stands: at the start, in the middle,
   at the end, alone, doubled, beside number items and at a WRITEXY
   position. */
VAR p: INTEGER;
BEGIN
p := 5;
WRITELN("Price: ", p, "$ total");
WRITELN("Cost $5, ok");
WRITELN("$ first", "|", "last $");
WRITE("$");
WRITELN("a$$b", "$$", p, "$");
WRITEXY(30, 6, "at $ six");
WRITELN("plain");
END.
