/* A fill of the whole empty screen paints every pixel and returns; a second
   fill inside a rectangle round the screen's edge repaints the inside only,
   around the text printed in between (drawn white on black). */
BEGIN
INITGRAPH;
SMALLFLOOD(100, 100, 3);
WRITELN("filled");
RECTANGLE(0, 0, 319, 199, 1);
SMALLFLOOD(100, 100, 2);
WRITELN("refilled");
END.
