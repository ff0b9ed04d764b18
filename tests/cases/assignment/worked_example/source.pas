VAR s, t: STRING; v: ARRAY[1..5] OF BYTE; w: ARRAY[1..3] OF STRING; i: INTEGER; c: CHAR;
BEGIN
  i := 2;
  v[i] := 7;
  s := "hello";
  t := s;
  w[i] := s;
  s := w[1];
  c := "x";
END.