var a: Integer;
begin a := 1; WriteLn(a); end.