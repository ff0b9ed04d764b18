VAR a, i: INTEGER; b: ARRAY[1..10] OF INTEGER; x: BYTE;
BEGIN
a := (a + 2) * b[i];
x := x / 3 - 1 + x * 2;
b[i + 1] := (((a)));
END.