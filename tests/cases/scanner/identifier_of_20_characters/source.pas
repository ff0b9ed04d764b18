VAR abcdefghijabcdefghij: BYTE;
BEGIN abcdefghijabcdefghij := 1; END.