// The token table's texts against the sources they came from: for every
// golden case source and example, compiled by the WebAssembly compiler,
// each identifier and number record of the table is named by a text that
// stands on its own source line (the compiler counts lines by carriage
// returns; sources where some do not end a line, inside a literal or a
// comment, are left out), and no record is left without its text.
//
//   WASM_DIR=... node --test playground/test/tokens.test.mjs
import { test } from "node:test";
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import fs from "node:fs";
import path from "node:path";
import { Compiler, instantiate } from "../src/toolchain.mjs";
import { decodeCp866 } from "../src/cp866.mjs";
import { tokensBySourceLine } from "../src/tokens.mjs";
import { wordsOfTable } from "../src/words.mjs";

const require = createRequire(import.meta.url);
const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../..");
const wasmDir = path.resolve(process.env.WASM_DIR ?? path.join(root, "build-wasm/playground/wasm"));
const { reserved } = wordsOfTable(fs.readFileSync(path.join(root, "scanner/reserved_words.inc"), "utf8"));

function sources() {
  const list = [];
  const cases = path.join(root, "tests/cases");
  for (const group of fs.readdirSync(cases).sort()) {
    for (const name of fs.readdirSync(path.join(cases, group)).sort()) {
      const file = path.join(cases, group, name, "source.pas");
      if (fs.existsSync(file)) list.push({ label: `${group}/${name}`, bytes: fs.readFileSync(file) });
    }
  }
  for (const name of fs.readdirSync(path.join(root, "examples")).filter((n) => n.endsWith(".pas")).sort()) {
    list.push({ label: `examples/${name}`, bytes: fs.readFileSync(path.join(root, "examples", name)) });
  }
  return list;
}

test("every identifier and number of the token table is named by its own line's text", async () => {
  const module = await instantiate(require(path.join(wasmDir, "compiler-wasm.js")),
                                   fs.readFileSync(path.join(wasmDir, "compiler-wasm.wasm")));
  const compiler = new Compiler(module);
  let checked = 0;
  for (const { label, bytes } of sources()) {
    const text = decodeCp866(bytes);
    if (text.includes("$")) continue;  // a "$" is a line end to the compiler too
    const result = compiler.compile({ name: "source.pas", source: bytes });
    const lines = text.toUpperCase().split("\r");
    const outside = text.replace(/\/\*[\s\S]*?(\*\/|$)/g, "").replace(/"[^"]*("|$)/g, "");
    if (outside.split("\r").length !== lines.length) continue;
    for (const { line, records } of tokensBySourceLine(result.tokens, text, reserved)) {
      for (const { record, kind, text: shown } of records) {
        assert.doesNotMatch(shown, /^#\d+$/, `${label}: ${record} on line ${line} has no text`);
        if (kind !== "identifier" && kind !== "number") continue;
        assert.ok(lines[line - 1]?.includes(shown.toUpperCase()),
                  `${label}: ${record} "${shown}" is not on line ${line}`);
        checked++;
      }
    }
  }
  assert.ok(checked > 1000, `only ${checked} records checked`);
});

test("names follow the scanner's lists: one identifier in any case, numbers and literals as written", async () => {
  const module = await instantiate(require(path.join(wasmDir, "compiler-wasm.js")),
                                   fs.readFileSync(path.join(wasmDir, "compiler-wasm.wasm")));
  const source = 'PROGRAM Abc;\r\nVAR ABC, b: INTEGER; s: STRING;\r\nBEGIN\r\nabc := 007; /* b := 1; */\r\nb := 7;\r\n' +
                 's := "x"; s := "X"; s := "x";\r\naBc := b;\r\nEND.';
  const bytes = Uint8Array.from(Buffer.from(source, "latin1"));
  const result = new Compiler(module).compile({ name: "source.pas", source: bytes });
  assert.equal(result.exitCode, 0);
  const named = tokensBySourceLine(result.tokens, source, reserved).map(({ records }) =>
    records.filter((r) => /identifier|number|literal/.test(r.kind)).map((r) => `${r.record}=${r.text}`));
  assert.deepEqual(named, [
    ["I1=Abc"],
    ["I1=Abc", "I2=b", "I3=s"],
    [],
    ["I1=Abc", "C1=007"],
    ["I2=b", "C2=7"],
    ["I3=s", "L1=x", "I3=s", "L2=X", "I3=s", "L1=x"],
    ["I1=Abc", "I2=b"],
    [],
  ]);
});
