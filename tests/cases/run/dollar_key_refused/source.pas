/* A STRING target refuses a "$" key: it is not kept, and it is taken back
   off the screen (back, blank, back) as the first key, between others,
   before a Backspace, and alone. A copy of the string keeps all it holds. */
VAR s: STRING; t: STRING;
BEGIN
READLN(s);
t := s;
WRITELN("[", t, "]");
READLN(s);
WRITELN("[", s, "]");
READ(s);
WRITELN("[", s, "]");
END.
