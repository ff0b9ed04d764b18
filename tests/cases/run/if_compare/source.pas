/* IF compares signed: a BYTE value of 200 counts as negative against 5,
   an INTEGER 200 does not; ELSE runs when the comparison fails, and IFs nest. */
VAR b: BYTE; a: INTEGER;
BEGIN
b := 200; a := 200;
IF b < 5 THEN { WRITELN("byte 200 < 5"); } ELSE { WRITELN("byte 200 >= 5"); }
IF a < 5 THEN { WRITELN("int 200 < 5"); } ELSE { WRITELN("int 200 >= 5"); }
IF a = 200 THEN { IF a <> 201 THEN { WRITELN("nested"); } }
IF a >= 201 THEN { WRITELN("wrong"); }
IF a <= 200 THEN { WRITELN("le"); }
END.
