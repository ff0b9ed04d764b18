// Highlighting of the teaching language for the editor: its reserved words
// (statements, types, structure), comments, literals and numbers.
import { HighlightStyle, StreamLanguage } from "@codemirror/language";
import { tags } from "@lezer/highlight";

import WORDS from "virtual:words";

// The compiler's reserved words in the order of their numbers, and the
// groups the editor colours apart (bundled from the compiler's table).
export const KEYWORDS = WORDS.reserved;
const TYPES = new Set(WORDS.types);
const STATEMENTS = new Set(WORDS.routines);
const RESERVED = new Set(KEYWORDS);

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
      if (RESERVED.has(upper)) return "keyword";
      return "variableName";
    }
    stream.next();
    return "punctuation";
  },
  languageData: { commentTokens: { block: { open: "/*", close: "*/" } } },
});

// The built-in statements and GETPIX ("builtin" tokens) in a colour of their
// own: CodeMirror's default style, used for everything else, shows them as
// plain names.
export const teachingHighlight = HighlightStyle.define([
  { tag: tags.standard(tags.variableName), color: "#1a5fb4" },
]);
