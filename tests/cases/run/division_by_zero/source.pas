/* A division by zero ends the program at once, without a message and with
   exit code 0: nothing after it runs. A division that is fine runs. */
VAR a: INTEGER; b: INTEGER;
BEGIN
a := 17; b := 5;
WRITELN(a / b, " ", a - a / b * b);
b := 0;
WRITELN("before");
a := a / b;
WRITELN("after");
END.
