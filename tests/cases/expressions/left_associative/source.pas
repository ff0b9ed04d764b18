VAR a, b, c, r: INTEGER;
BEGIN r := a - b - c; r := a / b * c; END.