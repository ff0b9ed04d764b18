// Builds the static site of the playground into a folder:
//
//   node build.mjs --wasm DIR --out DIR
//
// index.html, style.css, playground.js (the page and the editor, bundled
// with the examples, the guide's tables of diagnostics and of failed checks,
// the compiler's reserved words and docs/hints.json, each read from where it
// is kept),
// wasm/ (the compiler and assembler modules from the WebAssembly build) and
// js-dos/ (the emulator, copied from its npm package, with its notice).
import esbuild from "esbuild";
import fs from "node:fs";
import path from "node:path";
import { checkTableOf } from "./src/checks.mjs";
import { wordsOfTable } from "./src/words.mjs";

const here = path.dirname(new URL(import.meta.url).pathname);
const root = path.resolve(here, "..");

function option(name) {
  const at = process.argv.indexOf(name);
  if (at < 0 || at + 1 >= process.argv.length) throw new Error(`usage: node build.mjs --wasm DIR --out DIR`);
  return path.resolve(process.argv[at + 1]);
}
const wasmDir = option("--wasm");
const out = option("--out");

// The bundled examples, decoded as UTF-8 (they are plain ASCII today).
function examples() {
  const dir = path.join(root, "examples");
  return fs.readdirSync(dir).filter((n) => n.endsWith(".pas")).sort()
    .map((name) => ({ name, text: fs.readFileSync(path.join(dir, name), "utf8") }));
}

// The English meanings of the diagnostics and their usual causes, from the
// table of the language guide (the one place they are kept):
// Russian message -> { english, cause }.
function diagnosticMeanings() {
  const guide = fs.readFileSync(path.join(root, "docs/LANGUAGE.md"), "utf8");
  const section = guide.slice(guide.indexOf("## The 33 diagnostics"));
  const meanings = {};
  for (const line of section.split("\n")) {
    const cells = line.trim().replace(/^\|/, "").replace(/\|$/, "").split("|").map((c) => c.trim());
    if (cells.length === 4 && /^\d+$/.test(cells[0])) {
      meanings[cells[1]] = { english: cells[2].replaceAll("`", ""), cause: cells[3].replaceAll("`", "") };
    }
  }
  if (Object.keys(meanings).length !== 33) throw new Error("docs/LANGUAGE.md: the diagnostics table lost rows");
  return meanings;
}

// The lines a checked program prints when a check fails, with their
// meanings: the guide's table of failed checks (see src/checks.mjs).
const checkTable = () => checkTableOf(fs.readFileSync(path.join(root, "docs/LANGUAGE.md"), "utf8"));

// The reserved words and how the editor shows them, from the compiler's
// table (see src/words.mjs).
const words = () => wordsOfTable(fs.readFileSync(path.join(root, "scanner/reserved_words.inc"), "utf8"));

// An import of "virtual:NAME" gives the JSON of what load() returns.
function virtualJson(name, load) {
  const filter = new RegExp(`^virtual:${name}$`);
  return {
    name,
    setup(build) {
      build.onResolve({ filter }, () => ({ path: name, namespace: name }));
      build.onLoad({ filter: /.*/, namespace: name }, () => ({ contents: JSON.stringify(load()), loader: "json" }));
    },
  };
}

fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(path.join(out, "wasm"), { recursive: true });
await esbuild.build({
  entryPoints: [path.join(here, "src/main.js")],
  bundle: true,
  minify: true,
  format: "iife",
  target: ["chrome110", "firefox115"],
  outfile: path.join(out, "playground.js"),
  plugins: [virtualJson("examples", examples), virtualJson("diagnostics", diagnosticMeanings),
            virtualJson("checks", checkTable), virtualJson("words", words)],
  logLevel: "warning",
});
for (const name of ["index.html", "style.css"]) fs.copyFileSync(path.join(here, name), path.join(out, name));
for (const module of ["compiler-wasm", "compiler-dos-wasm", "dosasm-wasm"]) {
  for (const ext of [".js", ".wasm"]) {
    fs.copyFileSync(path.join(wasmDir, module + ext), path.join(out, "wasm", module + ext));
  }
}

// js-dos: the player and the DOSBox emulator it loads, nothing else (no
// source maps, symbols or other emulator builds).
const jsdos = path.join(here, "node_modules/js-dos");
const dist = path.join(jsdos, "dist");
const jsdosOut = path.join(out, "js-dos");
fs.mkdirSync(path.join(jsdosOut, "emulators"), { recursive: true });
for (const name of ["js-dos.js", "js-dos.css"]) fs.copyFileSync(path.join(dist, name), path.join(jsdosOut, name));
for (const name of ["emulators.js", "wdosbox.js", "wdosbox.wasm", "wlibzip.js", "wlibzip.wasm"]) {
  fs.copyFileSync(path.join(dist, "emulators", name), path.join(jsdosOut, "emulators", name));
}
const version = JSON.parse(fs.readFileSync(path.join(jsdos, "package.json"), "utf8")).version;
fs.copyFileSync(path.join(here, "JSDOS-NOTICE.txt"), path.join(jsdosOut, "NOTICE.txt"));
const gpl = "/usr/share/common-licenses/GPL-2";
if (fs.existsSync(gpl)) fs.copyFileSync(gpl, path.join(jsdosOut, "LICENSE.txt"));
fs.appendFileSync(path.join(jsdosOut, "NOTICE.txt"), `\nVersion served here: js-dos ${version}.\n`);
console.log(`playground site written to ${out}`);
