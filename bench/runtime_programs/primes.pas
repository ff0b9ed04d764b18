VAR n: INTEGER; d: INTEGER; c: INTEGER; p: INTEGER; q: INTEGER;
BEGIN
c := 0;
FOR n := 2 TO 2000 DO {
  p := 1;
  FOR d := 2 TO n - 1 DO {
    q := n - (n / d) * d;
    IF q = 0 THEN { p := 0; }
  }
  IF p = 1 THEN { c := c + 1; }
}
WRITELN(c);
END.
