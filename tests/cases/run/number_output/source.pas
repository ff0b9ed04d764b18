/* Number output: the word form for INTEGER operands (the most negative value
   keeps all five digits), the byte form when no INTEGER operand is recorded,
   so a byte from 128 to 255 prints as a negative number; a number constant
   prints as written. */
VAR a: INTEGER; b: BYTE; w: INTEGER;
BEGIN
a := 0 - 32768; WRITELN(a);
a := 32767; WRITELN(a);
a := 0; WRITELN(a);
a := 0 - 1; WRITELN(a);
a := 200; WRITELN(a);
a := 10000; WRITELN(a);
b := 200; WRITELN(b);
b := 127; WRITELN(b);
b := 128; WRITELN(b);
b := 255; WRITELN(b);
b := 0; WRITELN(b);
WRITELN(200);
w := 65535; WRITELN(w);
a := 12; b := 34;
WRITELN(a, b, "|", 7);
WRITE(1); WRITE(2); WRITELN(" end");
END.
