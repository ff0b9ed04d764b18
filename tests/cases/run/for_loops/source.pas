/* FOR loops: a range from 5 to 4 skips the body, 3 to 3 runs it once, the
   pass count is fixed before the first pass even when the body changes the
   counter, DOWNTO counts down, the counter ends one past the end value, and
   loops nest. */
VAR i: INTEGER; j: INTEGER; n: INTEGER; k: BYTE;
BEGIN
n := 0;
FOR i := 5 TO 4 DO { WRITELN("never"); n := n + 1; }
WRITELN("skipped ", n, " ", i);
FOR i := 3 TO 3 DO { WRITELN("once ", i); }
FOR i := 1 TO 10 DO { n := n + 1; }
WRITELN("ten ", n, " ", i);
FOR i := 3 DOWNTO 1 DO { WRITE(i); }
WRITELN(" after ", i);
n := 0;
FOR i := 1 TO 4 DO { i := 100; n := n + 1; }
WRITELN("fixed ", n);
FOR i := 1 TO 3 DO {
  FOR j := 1 TO 2 DO { WRITE(i * 10 + j, " "); }
}
WRITELN("");
FOR k := 1 TO 3 DO { WRITE(k); }
WRITELN("");
END.
