/* Outlines: rectangles given by any two opposite corners, circles of several
   radii, one of them crossing the right edge, where the pixels continue at
   the start of the following rows (linear offset y*320+x), and sloped lines. */
BEGIN
INITGRAPH;
RECTANGLE(20, 20, 300, 180, 15);
RECTANGLE(290, 10, 270, 30, 14);
CIRCLE(160, 100, 60, 40);
CIRCLE(160, 100, 25, 44);
CIRCLE(160, 100, 2, 1);
CIRCLE(315, 100, 10, 2);
LINE(30, 170, 130, 130, 9);
LINE(30, 130, 40, 175, 12);
END.
