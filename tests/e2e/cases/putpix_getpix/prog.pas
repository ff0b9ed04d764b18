/* PUTPIX and GETPIX go through the BIOS at the linear offset y*320+x, so a
   column of 320 is the first pixel of the next row, and row 200 lies past the
   visible screen. CLOSEGRAPH returns to text mode; the picture stays. */
VAR c: BYTE;
BEGIN
INITGRAPH;
PUTPIX(320, 0, 5);
PUTPIX(10, 20, 4);
PUTPIX(0, 200, 6);
c := GETPIX(0, 1); WRITELN(c);
c := GETPIX(10, 20); WRITELN(c);
c := GETPIX(11, 20); WRITELN(c);
CLOSEGRAPH;
WRITELN("text again");
END.
