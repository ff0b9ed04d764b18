/* A TAB printed through DOS goes to the output as it is, and on the screen
   it becomes blanks up to the next column that is a multiple of 8. */
BEGIN
WRITELN("a	b	c");
WRITELN("12345678	X");
WRITELN("1234567	Y");
WRITEXY(76, 4, "ab	next row");
END.
