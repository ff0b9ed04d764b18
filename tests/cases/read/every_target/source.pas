VAR a: INTEGER; b: BYTE; c: CHAR; s: STRING; w: WORD;
  ai: ARRAY[1..5] OF INTEGER; ab: ARRAY[1..5] OF BYTE; as: ARRAY[1..3] OF STRING; aw: ARRAY[1..2] OF WORD;
BEGIN
  READ(a); READLN(b); READ(c); READLN(s); READ(w);
  READLN(ai[a]); READ(ab[2]); READLN(as[b]); READ(aw[1]);
END.