/* A literal holding "$" is printed in pieces: each run of other bytes from
   its place in the literal's data line, each "$" on its own. A literal
   without one keeps the one print. */
BEGIN
WRITE("$");
WRITELN("a$$b", "plain");
WRITEXY(1, 2, "x$");
END.
