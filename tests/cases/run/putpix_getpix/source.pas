/* PUTPIX and GETPIX go through the BIOS at the linear offset y*320+x, so a
   column of 320 is the first pixel of the next row, and row 200 lies past the
   visible screen. CLOSEGRAPH returns to text mode; the picture stays, with
   the numbers printed in graphics mode drawn in its top rows. */
VAR c: BYTE;
BEGIN
INITGRAPH;
PUTPIX(320, 100, 5);
PUTPIX(10, 120, 4);
PUTPIX(0, 200, 6);
c := GETPIX(0, 101); WRITELN(c);
c := GETPIX(10, 120); WRITELN(c);
c := GETPIX(11, 120); WRITELN(c);
CLOSEGRAPH;
WRITELN("text again");
END.
