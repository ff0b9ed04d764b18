VAR a: INTEGER; s: STRING; c: CHAR; t: ARRAY[1..2] OF STRING; x: BYTE;
BEGIN
WRITE("a = ", a); WRITELN(s, c, x + 1);
WRITEXY(10, 5, "at", a);
READ(a); READLN(s); READLN(t[1]); READ(c);
WRITELN(t[2]);
END.