// What the page keeps between visits (the browser's local storage): the
// text of each example as the student left it, the student's own program,
// which of them was open, the build and the pane sizes. And share links:
// a program compressed into the address's fragment, so that no server
// keeps it.

const PREFIX = "tc-playground:";

function read(key) {
  try {
    return localStorage.getItem(PREFIX + key);
  } catch {
    return null;  // storage switched off: nothing is kept
  }
}

function write(key, value) {
  try {
    if (value === null) localStorage.removeItem(PREFIX + key);
    else localStorage.setItem(PREFIX + key, value);
    return true;
  } catch {
    return false;  // full or switched off
  }
}

// A slot is "own" (the student's own program) or "example:NAME".
export const OWN = "own";
export const exampleSlot = (name) => `example:${name}`;

export const loadText = (slot) => read(`text:${slot}`);
export const saveText = (slot, text) => write(`text:${slot}`, text);
export const forgetText = (slot) => write(`text:${slot}`, null);
export const loadSetting = (name) => read(`setting:${name}`);
export const saveSetting = (name, value) => write(`setting:${name}`, value);

// --- Share links ------------------------------------------------------------

const FRAGMENT_KEY = "code=";

function toBase64Url(bytes) {
  let binary = "";
  for (let i = 0; i < bytes.length; i += 0x8000) {
    binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  }
  return btoa(binary).replaceAll("+", "-").replaceAll("/", "_").replace(/=+$/, "");
}

function fromBase64Url(text) {
  const binary = atob(text.replaceAll("-", "+").replaceAll("_", "/"));
  return Uint8Array.from(binary, (c) => c.charCodeAt(0));
}

async function through(stream, bytes) {
  const piped = new Blob([bytes]).stream().pipeThrough(stream);
  return new Uint8Array(await new Response(piped).arrayBuffer());
}

// The fragment ("#code=...") that carries "text": its UTF-8 bytes,
// deflated, in URL-safe base64.
export async function shareFragment(text) {
  const packed = await through(new CompressionStream("deflate-raw"), new TextEncoder().encode(text));
  return `#${FRAGMENT_KEY}${toBase64Url(packed)}`;
}

// The program a fragment carries, or null when it carries none (or one that
// does not unpack).
export async function sharedText(fragment) {
  const at = fragment.indexOf(FRAGMENT_KEY);
  if (at < 0) return null;
  try {
    const bytes = await through(new DecompressionStream("deflate-raw"),
                                fromBase64Url(fragment.slice(at + FRAGMENT_KEY.length)));
    return new TextDecoder("utf-8", { fatal: true }).decode(bytes);
  } catch {
    return null;
  }
}
