// The token file (Exit.txt) as a table: its records grouped by source line
// (a record R22 ends a line), each with its class and its text. Reserved
// words and delimiters are named by the compiler's tables; identifiers,
// numbers and string literals by the source's own spelling, found by
// numbering their first appearances in the text the way the scanner
// numbers its lists.

// The compiler's delimiter table, numbered from 1.
const DELIMITERS = [",", ".", ";", ":", "=", "+", "-", "*", "/", "(", ")", "[", "]", ">", "<",
                    ">=", "<=", "<>", ":=", "{", "}", "$", '"'];
const CLASS_NAMES = { S: "reserved word", R: "delimiter", I: "identifier", C: "number", L: "literal" };
const LINE_END = 22;

// The three lists of the source text: identifiers (compared in upper case,
// spelt as first written), number constants and literals (compared exactly).
function sourceLists(text, reservedWords) {
  const lists = { I: [], C: [], L: [] };
  const seen = { I: new Set(), C: new Set(), L: new Set() };
  const add = (kind, value, key = value) => {
    if (seen[kind].has(key)) return;
    seen[kind].add(key);
    lists[kind].push(value);
  };
  const keywords = new Set(reservedWords);
  const isLetter = (c) => /[A-Za-z]/.test(c);
  let i = 0;
  while (i < text.length) {
    const c = text[i];
    if (text.startsWith("/*", i)) {
      const end = text.indexOf("*/", i + 2);
      i = end < 0 ? text.length : end + 2;
    } else if (c === '"') {
      const end = text.indexOf('"', i + 1);
      if (end < 0) break;
      add("L", text.slice(i + 1, end));
      i = end + 1;
    } else if (/[0-9]/.test(c)) {
      let end = i;
      while (end < text.length && /[0-9]/.test(text[end])) end++;
      add("C", text.slice(i, end));
      i = end;
    } else if (isLetter(c)) {
      let end = i;
      while (end < text.length && /[A-Za-z0-9]/.test(text[end])) end++;
      const word = text.slice(i, end);
      if (!keywords.has(word.toUpperCase())) add("I", word, word.toUpperCase());
      i = end;
    } else {
      i++;
    }
  }
  return lists;
}

// The records of "tokens" (the bytes of Exit.txt) by source line:
// [{ line, records: [{ record, kind, text }] }], one entry per line from 1
// to the last line that has records or a line end. "reservedWords" are the
// compiler's, in the order of their numbers.
export function tokensBySourceLine(tokens, sourceText, reservedWords) {
  const lists = sourceLists(sourceText, reservedWords);
  const raw = new TextDecoder("latin1").decode(tokens);
  const lines = [{ line: 1, records: [] }];
  for (const [record, letter, digits] of raw.matchAll(/([A-Z])([0-9]+)/g)) {
    const code = Number(digits);
    if (letter === "R" && code === LINE_END) {
      lines[lines.length - 1].records.push({ record, kind: "line end", text: "" });
      lines.push({ line: lines.length + 1, records: [] });
      continue;
    }
    let text;
    if (letter === "S") text = reservedWords[code - 1];
    else if (letter === "R") text = DELIMITERS[code - 1];
    else text = lists[letter]?.[code - 1];
    lines[lines.length - 1].records.push({ record, kind: CLASS_NAMES[letter] ?? letter, text: text ?? `#${code}` });
  }
  if (lines.length > 1 && lines[lines.length - 1].records.length === 0) lines.pop();
  return lines;
}
