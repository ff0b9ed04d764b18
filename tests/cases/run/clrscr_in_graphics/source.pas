/* CLRSCR in graphics mode fills its window, cut to the 40x25 cells of the
   screen, with the colour of its attribute, 7; the text after it starts at
   the top left. A line feed on the last row scrolls the picture up by one
   row of cells and blanks the new bottom row in black. */
BEGIN
INITGRAPH;
PUTPIX(100, 100, 4);
CLRSCR;
WRITELN(GETPIX(100, 100));
WRITEXY(0, 24, "bottom");
WRITELN("");
WRITE(GETPIX(0, 199), " ", GETPIX(100, 100));
END.
