VAR i: INTEGER; j: INTEGER; s: INTEGER;
BEGIN
s := 0;
FOR i := 1 TO 3000 DO {
  FOR j := 1 TO 3000 DO { s := s + i * 3 - j / 2; }
}
WRITELN(s);
END.
