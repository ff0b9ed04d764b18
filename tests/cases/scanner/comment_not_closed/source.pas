VAR a: BYTE;

/* open
 comment