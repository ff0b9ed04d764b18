/* LINE: a sloped line alternates its start error from call to call, so the
   same slope draws (0,0) (1,1) (2,1) (3,2) on the first call and (0,0) (1,0)
   (2,1) (3,1) on the second, without its end point; the third call is like
   the first, straight lines do not count, and a steep line steps y. */
BEGIN
INITGRAPH;
LINE(0, 0, 4, 2, 1);
LINE(0, 10, 4, 12, 2);
LINE(10, 0, 10, 3, 4);
LINE(20, 5, 17, 5, 5);
LINE(30, 0, 30, 0, 6);
LINE(0, 20, 4, 22, 3);
LINE(40, 0, 42, 4, 7);
END.
