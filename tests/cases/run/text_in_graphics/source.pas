/* Text printed after INITGRAPH is drawn into the picture as the video BIOS
   draws it: 8x8 cells, 40 columns by 25 rows, white on black over what was
   there, so GETPIX sees the letters. A line longer than 40 columns goes on
   in the next row. */
VAR a, b, c: BYTE;
BEGIN
INITGRAPH;
RECTANGLE(0, 0, 20, 10, 4);
WRITE("Hi");
a := GETPIX(0, 0);
b := GETPIX(2, 0);
c := GETPIX(20, 5);
WRITEXY(0, 3, a, " ", b, " ", c);
WRITEXY(37, 5, "wrap");
END.
