// Highlighting of the teaching language for the editor: its reserved words
// (statements, types, structure), comments, literals and numbers.
import { StreamLanguage } from "@codemirror/language";

export const KEYWORDS = [
  "BEGIN", "END", "IF", "THEN", "ELSE", "VAR", "INTEGER", "ARRAY", "BYTE", "WORD", "TYPE",
  "STRING", "CHAR", "BOOLEAN", "OF", "CONST", "PROGRAM", "FOR", "TO", "DOWNTO", "DO", "STEP",
  "WRITE", "WRITELN", "READ", "READLN", "CLRSCR", "INITGRAPH", "CLOSEGRAPH", "PUTPIX", "GETPIX",
  "CIRCLE", "LINE", "RECTANGLE", "SMALLFLOOD", "WRITEXY", "ANYKEY",
];
const TYPES = new Set(["INTEGER", "BYTE", "WORD", "STRING", "CHAR", "BOOLEAN", "ARRAY"]);
const STATEMENTS = new Set([
  "WRITE", "WRITELN", "READ", "READLN", "CLRSCR", "INITGRAPH", "CLOSEGRAPH", "PUTPIX", "GETPIX",
  "CIRCLE", "LINE", "RECTANGLE", "SMALLFLOOD", "WRITEXY", "ANYKEY",
]);
const WORDS = new Set(KEYWORDS);

export const teachingLanguage = StreamLanguage.define({
  name: "teaching-pascal",
  startState: () => ({ inComment: false }),
  token(stream, state) {
    if (state.inComment) {
      if (stream.skipTo("*/")) {
        stream.pos += 2;
        state.inComment = false;
      } else {
        stream.skipToEnd();
      }
      return "comment";
    }
    if (stream.eatSpace()) return null;
    if (stream.match("/*")) {
      state.inComment = true;
      return "comment";
    }
    const quote = stream.peek();
    if (quote === '"' || quote === "'") {
      stream.next();
      if (!stream.skipTo(quote)) stream.skipToEnd();
      else stream.next();
      return "string";
    }
    if (stream.match(/^[0-9][0-9A-Fa-f]*[hH]?/)) return "number";
    const word = stream.match(/^[A-Za-z_][A-Za-z0-9_]*/);
    if (word) {
      const upper = word[0].toUpperCase();
      if (TYPES.has(upper)) return "typeName";
      if (STATEMENTS.has(upper)) return "builtin";
      if (WORDS.has(upper)) return "keyword";
      return "variableName";
    }
    stream.next();
    return "punctuation";
  },
  languageData: { commentTokens: { block: { open: "/*", close: "*/" } } },
});
