/* A BYTE element far into its array has its own value in an expression,
   whatever its offset. */
VAR arr: ARRAY[1..300] OF BYTE; a: INTEGER;
BEGIN
arr[290] := 7; a := arr[290] + 1; WRITELN(a);
a := 1000 + arr[290]; WRITELN(a);
READLN(arr[299]); WRITELN(arr[299]);
END.
