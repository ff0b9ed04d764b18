VAR a, i: INTEGER; b: ARRAY[1..10] OF INTEGER; r: INTEGER;
BEGIN r := (a + 2) * b[i]; END.