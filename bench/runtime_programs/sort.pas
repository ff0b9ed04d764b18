VAR a: ARRAY[1..1000] OF INTEGER; i: INTEGER; j: INTEGER; r: INTEGER; t: INTEGER; x: INTEGER;
BEGIN
FOR r := 1 TO 5 DO {
  x := 7;
  FOR i := 1 TO 1000 DO { x := x * 31 + 11; a[i] := x / 2; }
  FOR i := 1 TO 999 DO {
    FOR j := 1 TO 1000 - i DO {
      IF a[j] > a[j + 1] THEN { t := a[j]; a[j] := a[j + 1]; a[j + 1] := t; }
    }
  }
}
WRITELN(a[1], " ", a[1000]);
END.
