// The WebAssembly compiler (both widths) and assembler against the native
// executables: for every golden case source and every bundled example, the
// console bytes, exit code, Exit.txt, ExitAsm.asm, Error.lst and the place of
// the diagnostic must be the same, and so must the .EXE of each program that
// compiles.
//
//   WASM_DIR=... NATIVE_DIR=... node --test playground/test/
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { createRequire } from "node:module";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { Compiler, Assembler, assemblyLinesBySourceLine, instantiate } from "../src/toolchain.mjs";

const require = createRequire(import.meta.url);
const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../..");
const wasmDir = path.resolve(process.env.WASM_DIR ?? path.join(root, "build-wasm/playground/wasm"));
const nativeDir = path.resolve(process.env.NATIVE_DIR ?? path.join(root, "build"));

async function load(name) {
  const factory = require(path.join(wasmDir, `${name}.js`));
  return instantiate(factory, fs.readFileSync(path.join(wasmDir, `${name}.wasm`)));
}

// The line the native compiler reads from its standard input: up to the
// first line end, without a carriage return before it.
function typedLine(bytes) {
  let end = bytes.indexOf(10);
  if (end < 0) end = bytes.length;
  if (end > 0 && bytes[end - 1] === 13) end--;
  return bytes.subarray(0, end);
}

function inputs() {
  const list = [];
  const cases = path.join(root, "tests/cases");
  for (const group of fs.readdirSync(cases).sort()) {
    for (const name of fs.readdirSync(path.join(cases, group)).sort()) {
      const dir = path.join(cases, group, name);
      const source = path.join(dir, "source.pas");
      const typed = path.join(dir, "typed");
      if (!fs.existsSync(source) && !fs.existsSync(typed)) continue;
      list.push({
        label: `${group}/${name}`,
        source: fs.existsSync(source) ? fs.readFileSync(source) : null,
        typed: fs.existsSync(typed) ? fs.readFileSync(typed) : Buffer.from("source.pas\n"),
      });
    }
  }
  for (const name of fs.readdirSync(path.join(root, "examples")).sort()) {
    if (!name.endsWith(".pas")) continue;
    list.push({
      label: `examples/${name}`,
      source: fs.readFileSync(path.join(root, "examples", name)),
      typed: Buffer.from("source.pas\n"),
    });
  }
  return list;
}

function runNative(executable, input, options = []) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "wasm-native-"));
  try {
    if (input.source) fs.writeFileSync(path.join(dir, "source.pas"), input.source);
    const run = spawnSync(executable, ["--diagnostic-json", "Diagnostic.json", ...options],
                          { cwd: dir, input: input.typed });
    const file = (name) => (fs.existsSync(path.join(dir, name)) ? fs.readFileSync(path.join(dir, name)) : null);
    return {
      exitCode: run.status,
      console: run.stdout,
      errors: run.stderr,
      tokens: file("Exit.txt"),
      assembly: file("ExitAsm.asm"),
      listing: file("Error.lst"),
      place: file("Diagnostic.json"),
    };
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

function nativeExe(assembly) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "wasm-native-"));
  try {
    fs.writeFileSync(path.join(dir, "ExitAsm.asm"), assembly);
    execFileSync(path.join(nativeDir, "tools/dosasm/dosasm"), ["ExitAsm.asm", "-o", "prog.exe"], { cwd: dir });
    return fs.readFileSync(path.join(dir, "prog.exe"));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

const same = (actual, expected) => Buffer.compare(Buffer.from(actual), Buffer.from(expected ?? [])) === 0;

for (const [width, executable] of [["compiler", "compiler"], ["compiler-dos", "compiler-dos"]]) {
  test(`${width}: the WebAssembly build writes what the native one writes`, async () => {
    const compiler = new Compiler(await load(`${width}-wasm`));
    const assembler = new Assembler(await load("dosasm-wasm"));
    const inputList = inputs();
    assert.ok(inputList.length > 100, `only ${inputList.length} inputs found`);
    let assembled = 0;
    for (const input of inputList) {
      const native = runNative(path.join(nativeDir, executable), input);
      const wasm = compiler.compile({ name: "source.pas", source: input.source, typed: typedLine(input.typed) });
      assert.equal(wasm.exitCode, native.exitCode, `${input.label}: exit code`);
      for (const key of ["console", "errors", "tokens", "assembly", "listing", "place"]) {
        assert.ok(same(wasm[key], native[key]), `${input.label}: ${key} differs`);
      }
      if (wasm.exitCode !== 0) continue;
      const exe = assembler.assemble(wasm.assembly);
      assert.ok(exe.ok, `${input.label}: ${exe.messages}`);
      assert.ok(same(exe.exe, nativeExe(native.assembly)), `${input.label}: .EXE differs`);
      assembled++;
    }
    assert.ok(assembled > 20, `only ${assembled} programs assembled`);
  });
}

// With checks: programs with arrays, strings and divisions (and one that
// does not compile) against compiler --checked, in both widths.
test("a checked compilation writes what compiler --checked writes", async () => {
  const checkedInputs = inputs().filter((input) => /^(examples|programs|run)\//.test(input.label) &&
    /ARRAY|STRING|\/|MOD/i.test(input.source?.toString("latin1") ?? ""));
  checkedInputs.push({ label: "a mistake", source: Buffer.from("VAR a: ARRAY[1..3] OF INTEGER;\r\nBEGIN\r\na[1] := ;\r\nEND.\r\n"),
                       typed: Buffer.from("source.pas\n") });
  assert.ok(checkedInputs.length > 10, `only ${checkedInputs.length} inputs with arrays or divisions`);
  const assembler = new Assembler(await load("dosasm-wasm"));
  for (const width of ["compiler", "compiler-dos"]) {
    const compiler = new Compiler(await load(`${width}-wasm`));
    for (const input of checkedInputs) {
      const label = `${width} --checked ${input.label}`;
      const native = runNative(path.join(nativeDir, width), input, ["--checked"]);
      const wasm = compiler.compile({ name: "source.pas", source: input.source, typed: typedLine(input.typed), checked: true });
      assert.equal(wasm.exitCode, native.exitCode, `${label}: exit code`);
      for (const key of ["console", "errors", "tokens", "assembly", "listing", "place"]) {
        assert.ok(same(wasm[key], native[key]), `${label}: ${key} differs`);
      }
      if (wasm.exitCode !== 0) continue;
      assert.ok(same(assembler.assemble(wasm.assembly).exe, nativeExe(native.assembly)), `${label}: .EXE differs`);
    }
  }
  // The checks are really there, and only when asked for.
  const compiler = new Compiler(await load("compiler-wasm"));
  const source = Buffer.from("VAR a: ARRAY[1..3] OF INTEGER; i: INTEGER;\r\nBEGIN\r\ni := 4;\r\na[i] := 6 / i;\r\nEND.\r\n");
  const plain = compiler.compile({ source });
  assert.ok(same(plain.assembly, runNative(path.join(nativeDir, "compiler"), { source, typed: Buffer.from("source.pas\n") }).assembly));
  assert.ok(!same(plain.assembly, compiler.compile({ source, checked: true }).assembly), "checked changed nothing");
});

test("line marks give each source line the assembly its statements wrote", async () => {
  const compiler = new Compiler(await load("compiler-wasm"));
  const source = "VAR a: INTEGER;\r\nBEGIN\r\na := 5;\r\nIF a > 1 THEN {\r\nWRITELN(a);\r\n}\r\nEND.\r\n";
  const result = compiler.compile({ source: Buffer.from(source) });
  assert.equal(result.exitCode, 0);
  const lines = Buffer.from(result.assembly).toString("latin1").split("\r\n");
  const code = (line) =>
    (assemblyLinesBySourceLine(result.marks, result.assembly).get(line) ?? [])
      .map(([from, to]) => lines.slice(from, to).join("\n"));
  assert.deepEqual(code(1), []);
  assert.match(code(3).join(), /mov\s+AX,5\n\s*mov\s+a,AX/);
  // The IF's code goes on after the nested WRITELN: two pieces for line 4.
  const ifCode = code(4);
  assert.equal(ifCode.length, 2);
  assert.match(ifCode[0], /cmp\s+BX,AX/);
  assert.match(ifCode[1], /^\s*jmp\s+AfterELSE1\nAfterTHEN1:/);
  assert.match(code(5).join(), /int\s+21h/);
  assert.match(code(7).join(), /^EndPrg:/);
});
