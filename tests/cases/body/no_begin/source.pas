

WRITE(1);