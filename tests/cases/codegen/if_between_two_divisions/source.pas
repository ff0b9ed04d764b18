VAR a, b: INTEGER;
BEGIN a := a / 2; IF a > b THEN { b := 1; } b := b / 3; FOR a := 1 TO 2 DO { b := b / a; } END.