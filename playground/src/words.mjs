// The reserved words of the language as the editor shows them, read at
// build time from the compiler's table of reserved words
// (scanner/reserved_words.inc, one row per word in the order of their
// numbers in the token file):
//   { reserved: [every word, in number order],
//     types: [the type names], routines: [the built-in statements and GETPIX] }
// Throws when the table cannot be read, so that the page is never built
// without its words.

const ROW = /^(RESERVED_WORD|STATEMENT_WORD)\(\s*\w+\s*,\s*"([A-Z]+)"\s*,\s*(\w+)\s*[,)]/;
const GROUPS = new Set(["structure", "type", "routine"]);

export function wordsOfTable(table) {
  const words = { reserved: [], types: [], routines: [] };
  for (const line of table.split("\n")) {
    if (!/^(RESERVED|STATEMENT)_WORD\(/.test(line)) continue;
    const row = ROW.exec(line);
    if (!row || !GROUPS.has(row[3])) throw new Error(`the table of reserved words: a row the page cannot read: ${line}`);
    const [, , text, group] = row;
    words.reserved.push(text);
    if (group === "type") words.types.push(text);
    if (group === "routine") words.routines.push(text);
  }
  if (words.reserved.length === 0) throw new Error("the table of reserved words has no rows");
  return words;
}
