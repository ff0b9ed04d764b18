// The page's reading of a failed check's line: the guide's table, a run's
// lines matched against it and the meaning given with the run's values.
import assert from "node:assert/strict";
import fs from "node:fs";
import { test } from "node:test";
import { checkFailureOnScreen, checkTableOf, explainCheckLine } from "../src/checks.mjs";

const guide = fs.readFileSync(new URL("../../docs/LANGUAGE.md", import.meta.url), "utf8");
const rows = checkTableOf(guide);

test("a failed check's line is explained with its own line, names and numbers", () => {
  const cases = [
    ["(5): ИНДЕКС a[11] ВНЕ ГРАНИЦ 1..10", 5, 201, "on source line 5 the index of `a` is 11, outside the bounds 1..10"],
    ["(123): ИНДЕКС grid2[-1] ВНЕ ГРАНИЦ -3..-2 ", 123, 201,
     "on source line 123 the index of `grid2` is -1, outside the bounds -3..-2"],
    ["(7): ИНДЕКС s[65535] ВНЕ ГРАНИЦ 0..255", 7, 201, "on source line 7 the index of `s` is 65535, outside the bounds 0..255"],
    ["(9): ДЕЛЕНИЕ НА НОЛЬ", 9, 200, "on source line 9 a division has the divisor 0"],
  ];
  for (const [line, number, exitCode, meaning] of cases) {
    assert.deepEqual(explainCheckLine(line, rows),
                     { line: number, message: line.trim().replace(/^\(\d+\): /, ""), meaning, exitCode }, line);
  }
});

test("other lines are no failed check, and only the screen's last line counts", () => {
  for (const line of ["ДЕЛЕНИЕ НА НОЛЬ", "(x): ДЕЛЕНИЕ НА НОЛЬ", "(9): ДЕЛЕНИЕ НА НОЛЬ!", "(4): ИНДЕКС a[11] ВНЕ ГРАНИЦ 1..",
                      "(4): ИНДЕКС a[b] ВНЕ ГРАНИЦ 1..10", "", "The answer is 42"]) {
    assert.equal(explainCheckLine(line, rows), null, line);
  }
  assert.equal(checkFailureOnScreen(["(3): ДЕЛЕНИЕ НА НОЛЬ", "done"], rows), null);
  assert.equal(checkFailureOnScreen(["start", "", "(3): ДЕЛЕНИЕ НА НОЛЬ", "", ""], rows).line, 3);
  assert.equal(checkFailureOnScreen([], rows), null);
});

test("a table whose meaning does not name each value once is refused", () => {
  const table = (example, meaning) => `### Checked programs\n\n| a | b | c |\n|---|---|---|\n| \`${example}\` | ${meaning} | 201 |\n`;
  assert.equal(checkTableOf(table("(4): ИНДЕКС a[11] ВНЕ ГРАНИЦ 1..10", "line 4: `a` is 11, not in 1..10")).length, 1);
  assert.throws(() => checkTableOf(table("(4): ИНДЕКС a[11] ВНЕ ГРАНИЦ 1..10", "line 4: `a` is 11")), /"1"/);
  assert.throws(() => checkTableOf(table("(4): ИНДЕКС a[1] ВНЕ ГРАНИЦ 1..10", "line 4: `a` is 1, not in 1..10")), /"1"/);
  assert.throws(() => checkTableOf("## Nothing here\n"), /Checked programs/);
});
