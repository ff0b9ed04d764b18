/* GETPIX gives the pixel's colour as a value: stored into an INTEGER or
   used in INTEGER arithmetic it is the colour itself. */
VAR a: INTEGER;
BEGIN
INITGRAPH;
PUTPIX(3, 4, 5);
a := GETPIX(3, 4); WRITELN(a);
a := GETPIX(3, 4) + 1; WRITELN(a);
END.
