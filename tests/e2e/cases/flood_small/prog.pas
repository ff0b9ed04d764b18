/* SMALLFLOOD of a one-pixel area enclosed by a rectangle paints that pixel
   only; a fill whose seed already has the fill colour paints nothing and
   leaves the stack as it was, so the program goes on normally. */
BEGIN
INITGRAPH;
RECTANGLE(4, 4, 6, 6, 1);
SMALLFLOOD(5, 5, 2);
SMALLFLOOD(4, 4, 1);
WRITELN("still running");
END.
