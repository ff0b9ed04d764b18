VAR c: CHAR;
BEGIN IF c = "y" THEN { WRITE("yes"); } END.