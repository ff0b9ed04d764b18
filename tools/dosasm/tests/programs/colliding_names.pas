VAR c, ax, loop, mov, stack, data: INTEGER; EndPrg, Then1, For2: BYTE;
  offset, ptr, short: CHAR; seg: ARRAY[5..9] OF INTEGER; name: STRING;
BEGIN
  c := 1; ax := c + 2; loop := ax * 3; mov := loop / 2; stack := mov - 1;
  data := seg[6]; seg[7] := data; EndPrg := 3; Then1 := EndPrg; For2 := 4;
  offset := "o"; ptr := offset; short := ptr; name := "x";
  FOR c := 1 TO 3 DO { WRITELN(c, EndPrg, offset, name); }
  IF For2 >= 2 THEN { READLN(seg[5]); } ELSE { READ(name); }
END.