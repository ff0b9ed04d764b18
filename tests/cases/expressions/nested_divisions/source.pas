VAR a, b, c, r: INTEGER;
BEGIN r := a / (b / c); END.