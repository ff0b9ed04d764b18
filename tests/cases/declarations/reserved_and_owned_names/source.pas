VAR c, name, size, length, low, high: INTEGER;
  str, loop, test, mov, ax, al, dup, ptr: BYTE;
  EndPrg, Then1, For1, CoolJmp1, DataSg, Flood, WritePixel, StackSg: INTEGER;
  arr: ARRAY[1..3] OF INTEGER; in: ARRAY[1..2] OF BYTE;
BEGIN
  c := 1; name := c + 2; size := name * 3; EndPrg := size / 2;
  str := 5; loop := str; in[1] := loop;
  FOR Then1 := 1 TO 3 DO { arr[Then1] := Then1; }
  WRITELN(EndPrg, size);
  READ(test);
END.