/* String input and output: the typed text comes back unchanged (CP866 bytes
   included), Enter at once leaves an empty string, READ keeps the line open,
   and strings and literals print through DOS. */
VAR s: STRING; t: STRING; c: CHAR;
BEGIN
t := "old text";
WRITE("name? ");
READLN(s);
WRITELN("hello, ", s, "!");
READLN(t);
WRITELN("[", t, "]");
READ(s);
WRITELN("|", s);
c := "Z";
WRITELN(c, c);
END.
