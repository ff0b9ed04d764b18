/* A house in a garden: every drawing statement once or more. */
VAR
  x, y, i, dy: INTEGER;
  colour, sky, grass, seen: BYTE;
  flowers: ARRAY[1..6] OF INTEGER;
  answer: CHAR;
BEGIN
  WRITELN("Draw the house? (y/n)");
  READ(answer);
  IF answer = "y" THEN {
    INITGRAPH;
    sky := 1;
    grass := 2;
    /* sky and grass */
    RECTANGLE(0, 0, 319, 199, 15);
    LINE(0, 150, 319, 150, 15);
    SMALLFLOOD(10, 10, sky);
    SMALLFLOOD(10, 160, grass);
    /* the walls and the roof */
    RECTANGLE(100, 90, 200, 150, 6);
    LINE(100, 90, 150, 50, 4);
    LINE(150, 50, 200, 90, 4);
    SMALLFLOOD(150, 120, 6);
    SMALLFLOOD(150, 80, 4);
    /* a window and a door */
    RECTANGLE(115, 100, 140, 120, 14);
    RECTANGLE(165, 115, 185, 150, 8);
    PUTPIX(180, 132, 14);
    /* the sun */
    CIRCLE(270, 40, 20, 14);
    SMALLFLOOD(270, 40, 14);
    FOR i := 1 TO 4 DO {
      dy := i * 8;
      LINE(270, 40 - 28 - dy / 4, 270, 40 - 22 - dy / 4, 14);
    }
    /* flowers along the grass */
    x := 20;
    FOR i := 1 TO 6 DO {
      flowers[i] := x;
      x := x + 45;
    }
    colour := 9;
    FOR i := 1 TO 6 DO {
      colour := colour + 1;
      CIRCLE(flowers[i], 175, 4, colour);
      PUTPIX(flowers[i], 175, colour);
      LINE(flowers[i], 180, flowers[i], 195, 2);
    }
    /* a dotted path to the door */
    y := 150;
    FOR i := 1 TO 10 DO {
      y := y + 4;
      PUTPIX(175, y, 0);
      PUTPIX(176, y, GETPIX(175, y));
    }
    seen := GETPIX(270, 40);
    ANYKEY;
    CLOSEGRAPH;
    WRITE("The sun has colour ");
    WRITELN(seen);
  } ELSE {
    WRITELN("Maybe later.");
  }
END.
