// Advice for a diagnostic: the rules of docs/hints.json (the one table that
// scripts/run and the page read) applied to the diagnostic's code, the token
// found where it was raised and the token before it; and the text a student's
// editor gives, made ready for the compiler (no byte-order mark, TABs
// expanded). scripts/hints.py evaluates the same rules; tests/hints/cases.json
// holds the cases both pass.
//
// A token is {line, column, text} (with end_of_file: true for the end of the
// source), as the compiler's place JSON gives it; "lines" are the source
// lines as shown.
import TABLE from "../../docs/hints.json" with { type: "json" };

export const HINTS = TABLE;

const WORD = /^[A-Za-z][A-Za-z0-9]*$/;
const NUMBER = /^[0-9]+$/;
const LAST_TOKEN = /("[^"]*"|[A-Za-z0-9]+|\S)\s*$/;
const COMMENT_AT_END = /\/\*.*?\*\/\s*$/;

// Edits (insert, delete, replace, swap of neighbours) from a to b.
export function editDistance(a, b) {
  const rows = [Array.from({ length: b.length + 1 }, (_, j) => j)];
  for (let i = 1; i <= a.length; i++) {
    const row = [i];
    for (let j = 1; j <= b.length; j++) {
      row[j] = Math.min(rows[i - 1][j] + 1, row[j - 1] + 1, rows[i - 1][j - 1] + (a[i - 1] !== b[j - 1] ? 1 : 0));
      if (i > 1 && j > 1 && a[i - 1] === b[j - 2] && a[i - 2] === b[j - 1]) {
        row[j] = Math.min(row[j], rows[i - 2][j - 2] + 1);
      }
    }
    rows.push(row);
  }
  return rows[a.length][b.length];
}

// The reserved word a name of three or more letters is a slip of: one edit
// away (two for names of six or more), the nearest first.
export function nearestWord(table, text) {
  if (text.length < 3 || !WORD.test(text) || table.words.includes(text.toUpperCase())) return null;
  const allowed = text.length < 6 ? 1 : 2;
  let best = null;
  for (const word of table.words) {
    const distance = editDistance(text.toUpperCase(), word);
    if (distance <= allowed && (best === null || distance < best.distance)) best = { distance, word };
  }
  return best ? best.word : null;
}

function kindOf(table, token) {
  if (token.end_of_file) return "end_of_file";
  const text = token.text;
  if (text.startsWith('"')) return "literal";
  if (NUMBER.test(text)) return "number";
  if (WORD.test(text)) return table.words.includes(text.toUpperCase()) ? "word" : "identifier";
  return "delimiter";
}

function isEnder(table, text, kind) {
  return ["identifier", "number", "literal"].includes(kind) || table.enders.includes(text.toUpperCase());
}

function startsLine(token, lines) {
  const line = token.line ?? 0;
  if (line < 1 || line > lines.length) return false;
  return lines[line - 1].slice(0, Math.max((token.column ?? 1) - 1, 0)).trim() === "";
}

// [line number, text] of the last token of the nearest non-blank line above
// the token's, when it can end a statement.
function lastTokenAbove(table, token, lines) {
  for (let number = (token.line ?? 0) - 1; number >= 1 && number <= lines.length; number--) {
    const text = lines[number - 1].replace(COMMENT_AT_END, "").trimEnd();
    if (text.trim() === "") continue;
    const last = LAST_TOKEN.exec(text)[1];
    return isEnder(table, last, kindOf(table, { text: last })) ? [number, last] : null;
  }
  return null;
}

const CYRILLIC = /^[\u0400-\u04ff]$/;

function tokenHolds(table, conditions, token, lines, bound) {
  if (!token) return false;
  const text = token.text ?? "";
  const kind = kindOf(table, token);
  for (const [key, wanted] of Object.entries(conditions)) {
    if (key === "kind") {
      const kinds = [kind];
      if (kind !== "end_of_file" && isEnder(table, text, kind)) kinds.push("ender");
      if (!kinds.some((k) => wanted.includes(k))) return false;
    } else if (key === "text") {
      if (kind === "end_of_file" || !wanted.some((w) => w.toUpperCase() === text.toUpperCase())) return false;
    } else if (key === "starts_line") {
      if (startsLine(token, lines) !== wanted) return false;
    } else if (key === "near_word") {
      const word = kind === "identifier" ? nearestWord(table, text) : null;
      if (!word) return false;
      bound.word = word;
    } else if (key === "lookalike") {
      if (!Object.hasOwn(table.lookalikes, text)) return false;
      bound.letter = text;
      bound.latin = table.lookalikes[text];
    } else if (key === "cyrillic") {
      if (!CYRILLIC.test(text)) return false;
      bound.letter = text;
    } else {
      throw new Error(`hints: unknown condition ${key}`);
    }
  }
  return true;
}

function ruleHolds(table, rule, { code, found, previous, lines }, bound) {
  if (rule.code && !rule.code.includes(code)) return false;
  for (const [which, token] of [["found", found], ["previous", previous]]) {
    if (rule[which] && !tokenHolds(table, rule[which], token, lines, bound)) return false;
  }
  if (rule.before_found) {
    if (!found || !(found.line >= 1 && found.line <= lines.length)) return false;
    const before = lines[found.line - 1].slice(0, found.column - 1);
    if (!rule.before_found.every((text) => before.includes(text))) return false;
  }
  if (rule.line_above) {
    const above = lastTokenAbove(table, rule.line_above === "found" ? found : previous, lines);
    if (!above) return false;
    bound.above_line = String(above[0]);
    bound.above_end = above[1];
  }
  return true;
}

// The advice line for a diagnostic ({code, found, previous, lines}), or null.
export function advise(diagnostic, table = TABLE) {
  const { found, previous } = diagnostic;
  if (!found) return null;
  const context = { ...diagnostic, lines: diagnostic.lines ?? [] };
  for (const rule of table.rules) {
    const bound = {};
    if (!ruleHolds(table, rule, context, bound)) continue;
    bound.found = found.text ?? "";
    bound.found_line = String(found.line ?? "");
    if (previous) {
      bound.previous = previous.text ?? "";
      bound.previous_line = String(previous.line ?? "");
    }
    return rule.advice.replace(/\{(\w+)\}/g, (whole, name) => (Object.hasOwn(bound, name) ? bound[name] : whole));
  }
  return null;
}

// The text of a source as an editor shows it, ready for the compiler: a
// UTF-8 byte-order mark dropped and every TAB expanded to the next tab stop
// (stops every 8 columns), so columns and carets match what the student
// sees. Other characters are kept; the compiler still refuses what it
// refuses.
export function prepareSource(text) {
  const withoutMark = text.startsWith("\ufeff") ? text.slice(1) : text;
  return withoutMark.replace(/[^\r\n]*\t[^\r\n]*/g, expandTabs);
}

// One line with its TABs expanded to stops every 8 columns.
export function expandTabs(line) {
  let out = "";
  for (const c of line) out += c === "\t" ? " ".repeat(8 - (out.length % 8)) : c;
  return out;
}
