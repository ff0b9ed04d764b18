VAR abcdefghijabcdefghij, z: BYTE;
BEGIN z := 1; abcdefghijabcdefghij := z; END.