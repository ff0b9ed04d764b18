VAR a: INTEGER;

BEGIN /* never
closed
