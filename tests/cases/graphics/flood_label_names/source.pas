/* Variables named like the labels of the fill routine are spelt with "_". */
VAR SpanInFlood, FillInFlood, PushInFlood, EndFlood: INTEGER; ScanInFlood: BYTE;
BEGIN
INITGRAPH;
SpanInFlood := 5; FillInFlood := 6; PushInFlood := 7; EndFlood := 8; ScanInFlood := 9;
SMALLFLOOD(SpanInFlood, FillInFlood, ScanInFlood);
END.
