VAR s: STRING;
BEGIN
s := "";
s := "two
lines";
WRITE("x", "", "x");
END.