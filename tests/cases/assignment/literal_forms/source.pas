VAR s: STRING; c: CHAR;
BEGIN
  s := "";
  s := "it's";
  s := "two
lines";
  c := "";
  c := "'";
  WRITE("");
END.