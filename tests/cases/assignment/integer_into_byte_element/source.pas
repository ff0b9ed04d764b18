VAR v: ARRAY[1..5] OF BYTE; a: INTEGER;
BEGIN v[1] := a + 1; END.