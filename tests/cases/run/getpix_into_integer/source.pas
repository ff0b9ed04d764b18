/* GETPIX gives the pixel's colour as a value: stored into an INTEGER or
   used in INTEGER arithmetic it is the colour itself. The pixel lies below
   the rows the printed numbers are drawn in. */
VAR a: INTEGER;
BEGIN
INITGRAPH;
PUTPIX(3, 100, 5);
a := GETPIX(3, 100); WRITELN(a);
a := GETPIX(3, 100) + 1; WRITELN(a);
END.
