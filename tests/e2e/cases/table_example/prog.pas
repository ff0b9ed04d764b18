/* Marks of a small class: read the names and marks of up to
   five pupils, then print a table with the average and the best. */
VAR
  count, i, j, total, best, bestAt, average: INTEGER;
  marks: ARRAY[1..5] OF INTEGER;
  names: ARRAY[1..5] OF STRING;
  title, answer: STRING;
  grade: CHAR;
  row: BYTE;
  passed: ARRAY[1..5] OF BYTE;
BEGIN
  CLRSCR;
  title := "Marks of the class";
  WRITELN(title);
  WRITE("How many pupils (1 to 5)? ");
  READLN(count);
  IF count > 5 THEN {
    count := 5;
  }
  IF count < 1 THEN {
    count := 1;
  }
  FOR i := 1 TO count DO {
    WRITE("Name of pupil ", i, ": ");
    READLN(names[i]);
    WRITE("Mark of ", names[i], ": ");
    READLN(marks[i]);
  }
  total := 0;
  best := 0;
  bestAt := 1;
  FOR i := 1 TO count DO {
    total := total + marks[i];
    IF marks[i] > best THEN {
      best := marks[i];
      bestAt := i;
    }
    IF marks[i] >= 3 THEN {
      passed[i] := 1;
    } ELSE {
      passed[i] := 0;
    }
  }
  average := total / count;
  CLRSCR;
  WRITEXY(20, 1, title);
  row := 3;
  FOR i := 1 TO count DO {
    WRITEXY(2, row, i, ". ", names[i]);
    WRITEXY(30, row, marks[i]);
    IF passed[i] = 1 THEN {
      WRITEXY(40, row, "passed");
    } ELSE {
      WRITEXY(40, row, "again");
    }
    row := row + 1;
  }
  WRITELN(" ");
  WRITELN("Total: ", total, "  average: ", average);
  grade := "C";
  IF average >= 4 THEN {
    grade := "B";
  }
  IF average >= 5 THEN {
    grade := "A";
  }
  WRITELN("Class grade: ", grade);
  WRITELN("Best mark ", best, " by ", names[bestAt]);
  FOR i := 1 TO count DO {
    FOR j := 1 TO marks[i] DO {
      WRITE("*");
    }
    WRITELN(" ", names[i]);
  }
  WRITE("Press a key to finish");
  ANYKEY;
END.
