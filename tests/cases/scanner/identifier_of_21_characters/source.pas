VAR
abcdefghijabcdefghijk: BYTE;