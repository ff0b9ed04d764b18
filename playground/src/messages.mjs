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
// line, or null when there is none.
export function parseDiagnostic(consoleText) {
  const lines = consoleText.split(/\r?\n/).filter((l) => l.length > 0);
  const found = /^\((\d+)\): (.*)$/.exec(lines[lines.length - 1] ?? "");
  if (!found) return null;
  const message = found[2].trimEnd();
  return { line: Number(found[1]), message, english: translate(message), cause: usualCause(message) };
}
