// English translations of the compiler's diagnostics and their usual
// causes, shown beside the Russian message in the editor: the table of the
// language guide (docs/LANGUAGE.md), put in at build time. Keyed by the
// message as the console shows it (decoded from CP866, trailing blanks
// dropped).
import TRANSLATIONS from "virtual:diagnostics";

export function translate(message) {
  return TRANSLATIONS[message.trimEnd()]?.english ?? null;
}

export function usualCause(message) {
  return TRANSLATIONS[message.trimEnd()]?.cause ?? null;
}

// The diagnostic in the compiler's console text: its last "(line): message"
// line, or null when there is none. With the compilation's place (what
// parsePlace gives) raised on that line, it also has the diagnostic's code,
// the token found there and the one before ({line, column, text}).
export function parseDiagnostic(consoleText, place = null) {
  const lines = consoleText.split(/\r?\n/).filter((l) => l.length > 0);
  const found = /^\((\d+)\): (.*)$/.exec(lines[lines.length - 1] ?? "");
  if (!found) return null;
  const line = Number(found[1]);
  const message = found[2].trimEnd();
  const diagnostic = { line, message, english: translate(message), cause: usualCause(message) };
  if (place?.line === line && place.found) {
    Object.assign(diagnostic, { code: place.code, found: place.found, previous: place.previous ?? null });
  }
  return diagnostic;
}

// The compiler's place JSON (UTF-8 bytes), or null when it is unreadable.
export function parsePlace(bytes) {
  try {
    return JSON.parse(new TextDecoder().decode(bytes));
  } catch {
    return null;
  }
}

// The diagnostic as one line, as scripts/run shows it:
// "LINE:COLUMN: message (meaning), found `a`".
export function describeDiagnostic({ line, message, english, found }) {
  const where = found ? `${line}:${found.column}` : `${line}`;
  const meaning = english ? ` (${english})` : "";
  const named = !found ? "" : found.end_of_file ? ", found the end of the file" : `, found \`${visible(found.text)}\``;
  return `${where}: ${message}${meaning}${named}`;
}

// A token's text with its control characters shown as ^X.
function visible(text) {
  return text.replace(/[\x00-\x1f\x7f]/g, (c) => (c === "\x7f" ? "^?" : "^" + String.fromCharCode(c.charCodeAt(0) + 64)));
}
