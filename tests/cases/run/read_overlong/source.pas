/* Input longer than its buffer: ten digits typed for a number and 300
   characters for a string must not overwrite the variables and cells next
   to them, and the next input must still convert correctly. */
VAR before: INTEGER; a: INTEGER; s: STRING; after: INTEGER; t: STRING;
BEGIN
before := 1111; after := 2222; t := "tail";
READLN(a);
WRITELN(before, " ", after);
READLN(a); WRITELN(a);
READLN(s);
WRITELN(s);
WRITELN(before, " ", after, " ", t);
READLN(a); WRITELN(a);
END.
