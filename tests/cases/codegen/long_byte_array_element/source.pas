VAR short: ARRAY[1..256] OF BYTE; long: ARRAY[1..300] OF BYTE; a: INTEGER;
BEGIN a := short[256] + long[290]; END.