/* WRITEXY puts its text at column x, row y of the 80x25 screen; CLRSCR
   blanks the screen and moves the cursor to the top left, so text written
   before it is gone and text after it starts in row 0. */
VAR x: INTEGER; y: BYTE; n: INTEGER;
BEGIN
WRITELN("this line is cleared");
CLRSCR;
WRITE("top");
WRITEXY(10, 5, "at 10,5");
x := 70; y := 24;
WRITEXY(x, y, "corner");
WRITEXY(0, 2, "row two ", x);
n := 3;
WRITEXY(n + 1, n * 2 + 1, "row ", n * 2 + 1);
WRITEXY(0, 10, "after");
WRITELN(" and on");
WRITE("next line");
END.
