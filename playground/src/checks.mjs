// The line a checked program prints when a run-time check fails, and what it
// means in English: the table of the language guide (docs/LANGUAGE.md,
// "Checked programs"), read at build time. Each row is an example line, such
// as "(4): ИНДЕКС a[11] ВНЕ ГРАНИЦ 1..10", its meaning, which names the same
// values ("on source line 4 the index of `a` is 11, outside the bounds
// 1..10"), and the exit code. A line printed by a run is matched against the
// example's fixed words, and the meaning is given with the run's own values.

const GUIDE_SECTION = "### Checked programs";
// The parts of an example line that vary from run to run: numbers and names.
const VALUE = /(-?\d+|[A-Za-z_][A-Za-z0-9_]*)/;

// The rows of the guide's table ({ line, meaning, exitCode }, the meaning
// with its `code` parts as the guide writes them); throws when
// the table cannot be read, so that the page is never built without it.
export function checkTableOf(guide) {
  const at = guide.indexOf(GUIDE_SECTION);
  if (at < 0) throw new Error(`docs/LANGUAGE.md: no section "${GUIDE_SECTION}"`);
  const rows = [];
  for (const text of guide.slice(at).split("\n").slice(1)) {
    if (text.startsWith("#")) break;
    const cells = text.trim().replace(/^\|/, "").replace(/\|$/, "").split("|").map((c) => c.trim());
    const example = /^`(\(\d+\): .*)`$/.exec(cells[0] ?? "");
    if (cells.length === 3 && example && /^\d+$/.test(cells[2])) {
      rows.push({ line: example[1], meaning: cells[1], exitCode: Number(cells[2]) });
    }
  }
  if (rows.length === 0) throw new Error("docs/LANGUAGE.md: the table of failed checks lost its rows");
  for (const row of rows) valuesOf(row);
  return rows;
}

// The example's values in order, all different and each once in the
// meaning (so that the meaning can be given with other values); throws when
// that does not hold.
function valuesOf(row) {
  const values = row.line.split(VALUE).filter((_, i) => i % 2 === 1);
  const words = row.meaning.split(VALUE).filter((_, i) => i % 2 === 1);
  for (const value of values) {
    if (values.filter((v) => v === value).length !== 1 || words.filter((w) => w === value).length !== 1) {
      throw new Error(`docs/LANGUAGE.md: "${value}" of "${row.line}" is not named once in its meaning`);
    }
  }
  return values;
}

const escape = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

// The failed check that a line of a run's screen reports, with its source
// line, its English meaning and its exit code; null for any other line.
export function explainCheckLine(text, rows) {
  for (const row of rows) {
    const parts = row.line.split(VALUE);
    const pattern = parts
      .map((part, i) => (i % 2 === 0 ? escape(part) : /^-?\d/.test(part) ? "(-?\\d+)" : "([^\\s\\[\\]]+)"))
      .join("");
    const found = new RegExp(`^${pattern}$`).exec(text.trim());
    if (!found) continue;
    const actual = new Map(valuesOf(row).map((value, i) => [value, found[i + 1]]));
    const meaning = row.meaning.split(VALUE).map((part, i) => (i % 2 === 1 ? actual.get(part) ?? part : part)).join("");
    return { line: Number(found[1]), message: text.trim().replace(/^\(\d+\): /, ""), meaning, exitCode: row.exitCode };
  }
  return null;
}

// The failed check at the end of a run: the last line of its final text
// screen, when that line is one.
export function checkFailureOnScreen(lines, rows) {
  const last = [...lines].reverse().find((line) => line.trim() !== "");
  return last === undefined ? null : explainCheckLine(last, rows);
}
