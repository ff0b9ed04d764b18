VAR s: STRING; as: ARRAY[1..3] OF STRING; a: INTEGER; b: BYTE; c: CHAR;
  w: WORD; f: BOOLEAN; ab: ARRAY[1..3] OF BYTE;
BEGIN
  WRITE("text", s, as[2], a, b, c);
  WRITELN(a + 1, 200, 32767, w, f, ab[a]);
  WRITEXY(10, 5, "at", a);
  WRITELN(c, "x");
END.