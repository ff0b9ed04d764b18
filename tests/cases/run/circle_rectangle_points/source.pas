/* A circle of radius 1 draws four points around its centre (not the centre),
   radius 0 the centre alone, and a rectangle with both corners equal one pixel. */
BEGIN
INITGRAPH;
CIRCLE(50, 50, 1, 4);
CIRCLE(60, 50, 0, 9);
RECTANGLE(70, 70, 70, 70, 2);
END.
