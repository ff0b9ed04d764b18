/* CLOSEGRAPH before any INITGRAPH sets video mode 0, the 40x25 text screen:
   a line wraps after 40 columns and CLRSCR's window is cut to them. */
BEGIN
CLOSEGRAPH;
WRITELN("this line has more than forty characters, so it wraps");
WRITEXY(38, 3, "wrap");
WRITEXY(0, 5, "five");
IF 1 = 0 THEN {
  INITGRAPH;
}
END.
