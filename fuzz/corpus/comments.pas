/* a comment
over two lines **/
VAR a: BYTE; /***/
BEGIN a := 1; /* x */ END.