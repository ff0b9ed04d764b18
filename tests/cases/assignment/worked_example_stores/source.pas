VAR x, a, i: INTEGER; v: ARRAY[1..10] OF BYTE; s: STRING;
BEGIN s := "abc"; v[i] := 7; x := a + 1; END.