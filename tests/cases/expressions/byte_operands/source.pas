VAR y: BYTE; c: CHAR; f: BOOLEAN; w: WORD; e: ARRAY[1..4] OF BYTE; r: INTEGER;
BEGIN r := y + f + w + e[2]; END.