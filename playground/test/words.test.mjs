// The editor's reserved words, read from the compiler's table of reserved
// words, against the native compiler: the token file numbers them in the
// table's order, and the words shown as built-in routines are those that
// start a statement (but IF and FOR, shown as structure) and GETPIX.
//
//   NATIVE_DIR=... node --test playground/test/words.test.mjs
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { wordsOfTable } from "../src/words.mjs";

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../..");
const nativeDir = path.resolve(process.env.NATIVE_DIR ?? path.join(root, "build"));
const words = wordsOfTable(fs.readFileSync(path.join(root, "scanner/reserved_words.inc"), "utf8"));

// Compiles "source" with the native compiler in a fresh directory: its token
// file and the diagnostic's JSON.
function compile(source) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "words-"));
  try {
    fs.writeFileSync(path.join(dir, "source.pas"), source, "latin1");
    const run = spawnSync(path.join(nativeDir, "compiler"), ["--diagnostic-json", "place.json"],
                          { cwd: dir, input: "source.pas\n", timeout: 10000 });
    assert.equal(run.error, undefined);
    return {
      tokens: fs.readFileSync(path.join(dir, "Exit.txt"), "latin1"),
      place: JSON.parse(fs.readFileSync(path.join(dir, "place.json"), "utf8")),
    };
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

test("the token file numbers the table's words in its order, in either letter case", () => {
  const numbers = words.reserved.map((_, i) => `S${i + 1}`).join("");
  assert.equal(compile(words.reserved.join(" ")).tokens, numbers);
  assert.equal(compile(words.reserved.map((w) => w.toLowerCase()).join("\r\n")).tokens,
               words.reserved.map((_, i) => `S${i + 1}R22`).join("").slice(0, -3));
  assert.equal(compile(`${words.reserved.at(-1)}X`).tokens, "I1");  // no other word is one
});

test("the words shown as built-in routines start statements, with GETPIX and without IF and FOR", () => {
  const startsStatement = (word) => {
    const { place } = compile(`BEGIN ${word}`);
    return !(place.code === 15 && place.found.text === word);  // 15: no statement starts here
  };
  const statements = words.reserved.filter(startsStatement);
  assert.ok(statements.includes("IF") && statements.includes("FOR"));
  const shown = statements.filter((w) => w !== "IF" && w !== "FOR").concat("GETPIX");
  assert.deepEqual([...words.routines].sort(), shown.sort());
  assert.ok(words.types.every((w) => !statements.includes(w)));
});

test("a row the page cannot read stops the build", () => {
  assert.throws(() => wordsOfTable('RESERVED_WORD(Begin, "BEGIN", colour)\n'), /cannot read/);
  assert.throws(() => wordsOfTable("// no rows\n"), /no rows/);
});
