/* A cursor set beyond column 79 or row 24 is not wrapped or clamped: the
   text lands at offset row*80+column of the text memory, so column 100 of
   row 4 is column 20 of row 5, and row 30 lies past the visible screen; a
   line feed there scrolls nothing. */
BEGIN
WRITEXY(100, 4, "far");
WRITE(" on");
WRITEXY(0, 30, "below");
WRITELN("");
WRITEXY(0, 2, "visible");
END.
