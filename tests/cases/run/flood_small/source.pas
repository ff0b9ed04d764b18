/* SMALLFLOOD of a one-pixel area enclosed by a rectangle paints that pixel
   only; a fill whose seed already has the fill colour paints nothing and
   leaves the stack as it was, so the program goes on normally. Its text is
   drawn in the top row, above the rectangle. */
BEGIN
INITGRAPH;
RECTANGLE(4, 44, 6, 46, 1);
SMALLFLOOD(5, 45, 2);
SMALLFLOOD(4, 44, 1);
WRITELN("still running");
END.
