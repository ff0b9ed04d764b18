VAR r: INTEGER;
BEGIN
 r := q + 1; END.