VAR x, a, i: INTEGER; v: ARRAY[1..10] OF BYTE; s: STRING;
BEGIN
v[i] := 7;
x := a + 1;
s := "abc";
v[i] := a + 1;
END.