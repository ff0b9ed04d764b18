/* A "$" inside a literal prints as it stands: at the start, in the middle,
   at the end, alone, doubled, beside number items, at a WRITEXY position and
   in a literal of two lines. */
VAR p: INTEGER;
BEGIN
p := 5;
WRITELN("Price: ", p, "$ total");
WRITELN("Cost $5, ok");
WRITELN("$ first", "|", "last $");
WRITE("$");
WRITELN("a$$b", "$$", p, "$");
WRITEXY(30, 6, "at $ six");
WRITELN("$
$ two lines");
WRITELN("plain");
END.
