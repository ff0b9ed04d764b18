VAR i, j, n: INTEGER; v: ARRAY[1..5] OF BYTE;
BEGIN
FOR i := 1 TO 5 DO { v[i] := 3; FOR j := 5 DOWNTO i DO { n := n + j; } }
END.