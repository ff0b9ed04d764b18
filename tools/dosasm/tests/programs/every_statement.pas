VAR a, b, i: INTEGER; c: CHAR; y: BYTE; w: WORD; f: BOOLEAN;
s, t: STRING; v: ARRAY[1..10] OF INTEGER; bv: ARRAY[0..5] OF BYTE;
sv: ARRAY[1..3] OF STRING; cv: ARRAY[1..4] OF CHAR;
BEGIN
a := 5; b := a * 2 + 7 - a / 3;
c := "x"; y := 200; w := 1000;
s := "it's"; t := s; sv[2] := "abc"; s := sv[2];
v[3] := a + b; bv[i] := 7; cv[1] := "q";
a := v[i] + bv[2];
IF a < b THEN { WRITELN("less", a); } ELSE { WRITE(b); }
IF y = 3 THEN { a := 1; }
FOR i := 1 TO 10 DO { WRITE(i, " "); }
FOR y := 10 DOWNTO 1 DO { WRITELN(c); }
WRITEXY(10, 5, s, sv[1], y);
READLN(a); READ(s); READLN(v[2]); READ(y);
CLRSCR; ANYKEY;
INITGRAPH;
PUTPIX(10, 20, 4); SMALLFLOOD(1, 2, 3);
CIRCLE(100, 100, 50, 2); LINE(1, 2, 3, 4, 5); RECTANGLE(1, 2, 30, 40, y);
a := GETPIX(1, 2);
CLOSEGRAPH;
END.
