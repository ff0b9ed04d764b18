var Abc: integer; xY: Byte;
begin
ABC := 1; XY := 2; Initgraph; Circle(1, 2, 3, 4);
end.