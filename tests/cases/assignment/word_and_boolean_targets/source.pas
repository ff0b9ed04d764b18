VAR w: WORD; f: BOOLEAN; aw: ARRAY[1..3] OF WORD; af: ARRAY[1..3] OF BOOLEAN;
BEGIN w := 1000; f := 1; aw[2] := w; af[3] := f; END.