/* Editing the typed keys. A number takes digits and a leading "-" only;
   Backspace takes the last kept key off (back, blank, back on the screen)
   and does nothing when no key is kept; a refused key is taken back off the
   screen; six keys at most are kept. A string and a character take any key,
   and Backspace edits them too. */
VAR a: INTEGER; s: STRING; c: CHAR;
BEGIN
READLN(a); WRITELN(a);
READLN(a); WRITELN(a);
READLN(a); WRITELN(a);
READLN(a); WRITELN(a);
READLN(a); WRITELN(a);
READLN(a); WRITELN(a);
READLN(a); WRITELN(a);
READLN(s); WRITELN(s);
READLN(s); WRITELN(s, "|");
READLN(c); IF c = 5 THEN { WRITELN("five"); }
END.
