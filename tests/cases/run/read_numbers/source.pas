/* Number input: a "-" after the first key is refused and taken back off
   the screen ("1-2" gives 12), a leading "-" negates, a variable that
   already holds a value keeps exactly the typed number, and a BYTE target
   takes the low byte. */
VAR a: INTEGER; b: BYTE; c: INTEGER;
BEGIN
a := 999; c := 4321;
READLN(a); WRITELN(a);
READLN(a); WRITELN(a);
READLN(a); WRITELN(a);
READLN(a); WRITELN(a);
READLN(b); WRITELN(b);
READ(a); WRITELN("=", a);
WRITELN(c);
END.
