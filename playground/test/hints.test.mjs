// The page's advice for a diagnostic gives what the run command gives: both
// evaluate docs/hints.json, and tests/hints/cases.json holds the cases.
import assert from "node:assert/strict";
import fs from "node:fs";
import { test } from "node:test";
import { advise, expandTabs, prepareSource } from "../src/hints.mjs";

const cases = JSON.parse(fs.readFileSync(new URL("../../tests/hints/cases.json", import.meta.url), "utf8"));

test("every case of the shared table gets its advice", () => {
  for (const c of cases) {
    assert.equal(advise({ code: c.code, found: c.found, previous: c.previous, lines: c.lines }), c.advice, c.name);
  }
});

test("a source is made ready as an editor shows it", () => {
  const rows = [
    ["\ufeffBEGIN\r\n", "BEGIN\r\n"],
    ["\tWRITELN(1);\n", "        WRITELN(1);\n"],
    ["ab\tc\r\n\t\td\n", "ab      c\r\n                d\n"],
    ["12345678\tx", "12345678        x"],
    ["a\ufeff\tb", "a\ufeff      b"],  // a mark inside the text is the compiler's to refuse
    ["no tabs\r\n", "no tabs\r\n"],
  ];
  for (const [text, ready] of rows) assert.equal(prepareSource(text), ready, JSON.stringify(text));
  assert.equal(expandTabs("привет\tx"), "привет  x");
});
