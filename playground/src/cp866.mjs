// CP866, the DOS Cyrillic code page of the compiler's files and messages.

const HIGH_HALF =
  "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмноп" +
  "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀" +
  "рстуфхцчшщъыьэюяЁёЄєЇїЎў°∙·√№¤■\u00a0";

const byteOf = new Map([...HIGH_HALF].map((c, i) => [c, 0x80 + i]));

// The first character of a text that the code page lacks, with its line
// (from 1), or null when every character has a CP866 form.
export function firstCharWithoutCp866(text) {
  let line = 1;
  for (const c of text) {
    if (c === "\n") line++;
    if (c.codePointAt(0) >= 0x80 && !byteOf.has(c)) return { line, char: c };
  }
  return null;
}

// The CP866 bytes of a text; a character the code page lacks becomes "?"
// (the page refuses such a text before it gets here).
export function encodeCp866(text) {
  const bytes = [];
  for (const c of text) {
    const code = c.codePointAt(0);
    if (code < 0x80) bytes.push(code);
    else bytes.push(byteOf.get(c) ?? 0x3f);
  }
  return Uint8Array.from(bytes);
}

// The UTF-16 code of each byte; a text is decoded by looking its bytes up
// and reading the codes as UTF-16 (fast for megabytes of assembly).
const CODES = Uint16Array.from({ length: 256 }, (_, b) => (b < 0x80 ? b : HIGH_HALF.charCodeAt(b - 0x80)));
const utf16 = new TextDecoder("utf-16le");

export function decodeCp866(bytes) {
  const codes = new Uint16Array(bytes.length);
  for (let i = 0; i < bytes.length; i++) codes[i] = CODES[bytes[i]];
  return utf16.decode(codes);
}
