// The playground page in headless Chromium (Debian's, driven by
// puppeteer-core): it loads cleanly and offline, compiles every example to
// the native compiler's bytes, shows a diagnostic at its line, runs programs
// again and again to dosrun's pictures and screens, passes typed keys (and
// Russian ones) to READLN, keeps the student's work, fits the screen, and
// colours the compiler's reserved words as its table groups them.
//
//   SITE_DIR=... NATIVE_DIR=... node --test playground/test/browser.test.mjs
// PLAYGROUND_SCREENSHOT=FILE also saves the page with the running picture.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import fs from "node:fs";
import zlib from "node:zlib";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";
import { serve } from "../serve.mjs";
import { decodeCp866 } from "../src/cp866.mjs";
import { wordsOfTable } from "../src/words.mjs";

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../..");
const siteDir = path.resolve(process.env.SITE_DIR ?? path.join(root, "build-wasm/site"));
const nativeDir = path.resolve(process.env.NATIVE_DIR ?? path.join(root, "build"));
// BROWSER=firefox runs the same tests on Debian's firefox-esr.
const firefox = process.env.BROWSER === "firefox";
const executable = process.env.BROWSER_PATH ?? (firefox ? "/usr/bin/firefox-esr" : "/usr/bin/chromium");

let server;
let browser;
let origin;

before(async () => {
  server = await serve(siteDir, 0);
  origin = `http://127.0.0.1:${server.address().port}`;
  const args = firefox ? [] : ["--disable-gpu", "--mute-audio"];
  if (!firefox && process.getuid?.() === 0) args.push("--no-sandbox");  // Chromium refuses root otherwise
  browser = await puppeteer.launch({
    browser: firefox ? "firefox" : "chrome",
    executablePath: executable,
    headless: true,
    args,
  });
});

after(async () => {
  await browser?.close();
  server?.close();
});

// A fresh page, with every console error, page error and request to another
// origin collected.
// Each page has a browser context of its own, so that what one test keeps in
// the browser's storage does not reach another.
async function newIsolatedPage() {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const close = page.close.bind(page);
  page.close = async () => {
    await close();
    await context.close();
  };
  return page;
}

async function openPage({ width = 1600, height = 900, url = "/" } = {}) {
  const page = await newIsolatedPage();
  await page.setViewport({ width, height });
  const problems = [];
  page.on("console", (m) => m.type() === "error" && problems.push(`console: ${m.text()}`));
  page.on("pageerror", (e) => problems.push(`page error: ${e.message}`));
  page.on("request", (r) => {
    const url = r.url();
    if (!url.startsWith(origin + "/") && !url.startsWith("blob:" + origin) && !url.startsWith("data:")) {
      problems.push(`request to ${url}`);
    }
  });
  await page.goto(origin + url, { waitUntil: "load" });
  await page.waitForSelector("body[data-ready=true]", { timeout: 20000 });
  return { page, problems };
}

// The native compiler on the same bytes: its exit code, console and files.
function compileNatively(source, executable = "compiler", options = []) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "playground-test-"));
  try {
    fs.writeFileSync(path.join(dir, "PROGRAM.PAS"), source);
    const run = spawnSync(path.join(nativeDir, executable), options, { cwd: dir, input: "PROGRAM.PAS\n" });
    return {
      exitCode: run.status,
      console: run.stdout,
      assembly: fs.readFileSync(path.join(dir, "ExitAsm.asm")),
      tokens: fs.readFileSync(path.join(dir, "Exit.txt")),
    };
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// dosasm's .EXE of an assembly.
function assembleNatively(assembly) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "playground-test-"));
  try {
    fs.writeFileSync(path.join(dir, "ExitAsm.asm"), assembly);
    execFileSync(path.join(nativeDir, "tools/dosasm/dosasm"), ["ExitAsm.asm", "-o", "prog.exe"], { cwd: dir });
    return fs.readFileSync(path.join(dir, "prog.exe"));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// The native build's run of a source: its .EXE, its picture and its final
// text screen (as lines) for the keys given.
function runNatively(source, keys) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "playground-test-"));
  try {
    fs.writeFileSync(path.join(dir, "prog.exe"), assembleNatively(compileNatively(source).assembly));
    // Keys as bytes (CP866 ones too) go through standard input.
    const keyArgs = typeof keys === "string" ? ["--keys", keys] : [];
    spawnSync(path.join(nativeDir, "tools/dosrun/dosrun"),
              [...keyArgs, "--png", "picture.png", "--screen=screen.txt", "prog.exe"],
              { cwd: dir, timeout: 20000, input: typeof keys === "string" ? "" : keys });
    const picture = fs.existsSync(path.join(dir, "picture.png")) ? fs.readFileSync(path.join(dir, "picture.png")) : null;
    const screen = decodeCp866(fs.readFileSync(path.join(dir, "screen.txt"))).split("\n");
    if (screen[screen.length - 1] === "") screen.pop();
    return { exe: fs.readFileSync(path.join(dir, "prog.exe")), picture, screen };
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

const dosrunPng = (source, keys) => runNatively(source, keys).picture;

// Types text as a person would: capitals with Shift held (the emulator
// reads the key and its modifiers, not the character).
async function typeKeys(page, text) {
  for (const c of text) {
    if (c >= "A" && c <= "Z") {
      await page.keyboard.down("Shift");
      await page.keyboard.press(`Key${c}`);
      await page.keyboard.up("Shift");
    } else {
      await page.keyboard.type(c);
    }
  }
}

// Replaces the editor's text by typing it, as a person would.
async function typeProgram(page, text) {
  await page.focus(".cm-content");
  await page.keyboard.down("Control");
  await page.keyboard.press("a");
  await page.keyboard.up("Control");
  await page.keyboard.press("Backspace");
  await page.keyboard.type(text);
}

// Puts a text into the editor at once (typing a long one takes too long).
function setProgram(page, text) {
  return page.evaluate((t) => {
    const editor = window.playground.editor;
    editor.dispatch({ changes: { from: 0, to: editor.state.doc.length, insert: t } });
  }, text);
}

const exampleValue = (name) => `example:${name}`;

async function pollUntil(page, predicate, timeout, what, arg) {
  await page.waitForFunction(predicate, { timeout, polling: 100 }, arg).catch(async () => {
    const seen = await page.evaluate(() => ({
      status: document.getElementById("status").textContent,
      ready: Boolean(window.playground.state.run?.ci),
      focus: `${document.activeElement?.tagName}.${document.activeElement?.className}`,
      screen: document.getElementById("screen").innerText.slice(0, 80),
    })).catch(() => ({}));
    throw new Error(`timed out waiting for ${what} (${JSON.stringify(seen)})`);
  });
}

const guide = fs.readFileSync(path.join(root, "docs/LANGUAGE.md"), "utf8");

// The "usual cause" column of the guide's table of diagnostics.
function guideCause(message) {
  for (const line of guide.split("\n")) {
    const cells = line.split("|").map((c) => c.trim());
    if (cells.length === 6 && /^\d+$/.test(cells[1]) && cells[2] === message) return cells[4].replaceAll("`", "");
  }
  return null;
}

// The guide's programs that show their output, with the keys they are run with.
const guidePrograms = [...guide.matchAll(/```pascal output(?: keys=(\S+))?\n([\s\S]*?)```/g)]
  .map(([, keys = "", text]) => ({ keys: keys.replaceAll("\\r", "\r"), text }));

const examples = fs.readdirSync(path.join(root, "examples")).filter((n) => n.endsWith(".pas")).sort();

test("the page loads with no errors and makes no request to another host", async () => {
  const { page, problems } = await openPage();
  const options = await page.$$eval("#example option", (list) => list.map((o) => o.textContent));
  assert.deepEqual(options, ["Your own program", ...examples]);
  assert.match(await page.$eval("#status", (e) => e.textContent), /^Compiled/);
  assert.ok(await page.evaluate(() => window.playground.views.assembly.count) > 100);
  assert.ok((await page.$$("#assembly .row")).length > 10);
  assert.deepEqual(problems, []);
  await page.close();
});

test("the page works from the keyboard alone", async () => {
  const { page, problems } = await openPage();
  // From the first control to the footer's link; no further, as focus that
  // leaves for the browser's own controls is not the page's to test.
  const focusOrder = [];
  await page.focus("#example");
  while (focusOrder.length < 20) {
    const here = await page.evaluate(() => {
      const active = document.activeElement;
      return active.id || active.className.split(" ")[0] || active.tagName;
    });
    focusOrder.push(here);
    if (here === "A") break;
    await page.keyboard.press("Tab");
  }
  for (const id of ["example", "width", "compile", "run", "cm-content", "tab-assembly", "assembly"]) {
    assert.ok(focusOrder.includes(id), `${id} is not reached by Tab: ${focusOrder}`);
  }
  // Run, from the keyboard: the DOS screen takes the focus once it runs.
  for (let i = 0; i < 20 && (await page.evaluate(() => document.activeElement.id)) !== "run"; i++) {
    await page.keyboard.down("Shift");
    await page.keyboard.press("Tab");
    await page.keyboard.up("Shift");
  }
  await page.keyboard.press("Enter");
  await pollUntil(page, () => document.getElementById("screen").contains(document.activeElement),
                  20000, "the DOS screen to take the focus");
  assert.deepEqual(problems, []);
  await page.close();
});

test("every example compiles in the page to the native compiler's ExitAsm.asm", async () => {
  const { page, problems } = await openPage();
  for (const name of examples) {
    for (const width of ["compiler", "compiler-dos"]) {
      await page.select("#width", width);
      await page.select("#example", exampleValue(name));
      await page.click("#compile");
      const inPage = await page.evaluate(() => Array.from(window.playground.state.result.assembly));
      const native = compileNatively(fs.readFileSync(path.join(root, "examples", name)), width);
      assert.equal(native.exitCode, 0, name);
      assert.ok(Buffer.from(inPage).equals(native.assembly), `${name} with ${width}`);
    }
  }
  assert.deepEqual(problems, []);
  await page.close();
});

test("the typed text is compiled as CP866 with CR LF line ends", async () => {
  const { page, problems } = await openPage();
  const source = 'VAR s: STRING;\nBEGIN\ns := "Привет, мир";\nWRITELN(s, "ё");\nEND.\n';
  await typeProgram(page, source);
  await page.click("#compile");
  const inPage = await page.evaluate(() => Array.from(window.playground.state.result.assembly));
  const cp866 = execFileSync("iconv", ["-f", "UTF-8", "-t", "CP866"], { input: source.replace(/\n/g, "\r\n") });
  const native = compileNatively(cp866);
  assert.equal(native.exitCode, 0);
  assert.ok(Buffer.from(inPage).equals(native.assembly));
  assert.deepEqual(problems, []);
  await page.close();
});

test("a program with an error shows its diagnostic at the compiler's line", async () => {
  const { page, problems } = await openPage();
  const source = "VAR a: INTEGER;\nBEGIN\na := 1;\nWRITELN(a);\na := a +;\nEND.\n";
  await typeProgram(page, source);
  await page.click("#compile");
  const native = compileNatively(source.replace(/\n/g, "\r\n"));
  assert.equal(native.exitCode, 1);
  const [, lineText, message] = /\((\d+)\): (.*?)\s*$/.exec(decodeCp866(native.console));
  const line = Number(lineText);
  await page.waitForSelector(".cm-lintRange-error");
  const shown = await page.evaluate(() => {
    const range = document.querySelector(".cm-lintRange-error");
    const lines = [...document.querySelectorAll(".cm-content > .cm-line")];
    return {
      line: lines.indexOf(range.closest(".cm-line")) + 1,
      text: document.getElementById("diagnostic").textContent,
      status: document.getElementById("status").textContent,
    };
  });
  assert.equal(shown.line, Math.max(line, 1));
  assert.ok(shown.text.startsWith(`${line}:9: ${message} (`), shown.text);
  assert.match(shown.text, / \([\x20-\x7e]+\), found `;`Usual cause/, "an English translation follows the message");
  assert.ok(shown.text.endsWith(`Usual cause: ${guideCause(message)}.`), "the guide's usual cause follows");
  assert.match(shown.status, /^\d+:9: /);
  assert.deepEqual(problems, []);
  await page.close();
});

// What scripts/run shows for a source: its diagnostic line (without the
// file's name), its advice and the ExitAsm.asm it compiled. The file has the
// CR LF line ends that the page gives the compiler, so both compile the
// same bytes.
function runScript(source) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "playground-test-"));
  try {
    const file = path.join(dir, "prog.pas");
    fs.writeFileSync(file, source.replace(/\n/g, "\r\n"));
    const work = path.join(dir, "work");
    const run = spawnSync(path.join(root, "scripts/run"), ["--work", work, file], {
      env: { ...process.env, BUILD_DIR: nativeDir }, input: "", timeout: 20000, encoding: "utf8" });
    const lines = run.stderr.split("\n");
    return {
      message: lines[0].slice(file.length + 1),
      hint: lines.find((l) => l.startsWith("hint: ")) ?? null,
      assembly: fs.existsSync(path.join(work, "ExitAsm.asm")) ? fs.readFileSync(path.join(work, "ExitAsm.asm")) : null,
    };
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// The editor's marked text, its line, the diagnostic line and its advice
// (`code` parts in backticks again).
function shownMistake(page) {
  return page.evaluate(() => {
    const ranges = [...document.querySelectorAll(".cm-lintRange-error")];
    const lines = [...document.querySelectorAll(".cm-content > .cm-line")];
    const hint = document.querySelector("#diagnostic .hint");
    return {
      marked: ranges.map((r) => r.textContent).join(""),
      line: lines.indexOf(ranges[0]?.closest(".cm-line")) + 1,
      message: document.querySelector("#diagnostic .goto").textContent,
      hint: hint && [...hint.childNodes].map((n) => (n.nodeName === "CODE" ? `\`${n.textContent}\`` : n.textContent)).join(""),
    };
  });
}

test("a mistake is marked on its token, named, and given scripts/run's advice", async () => {
  const { page, problems } = await openPage();
  const cases = [
    { what: "a missing ;", source: 'VAR a: INTEGER;\nBEGIN\nWRITELN("a")\na := 7;\nEND.\n',
      marked: ":=", line: 4, hint: "Hint: a `;` is missing at the end of line 3, after `)`" },
    { what: "a misspelled WRITELN", source: 'VAR b: INTEGER;\nBEGIN\nb := 1;\nWRITLN("b = ", b);\nEND.\n',
      marked: "WRITLN", line: 4, hint: "Hint: `WRITLN` is not a word of the language: did you mean WRITELN?" },
    // Indented by TABs: the column counts the expanded TAB, the mark stays on the token.
    { what: "a TAB-indented mistake", source: "VAR b: INTEGER;\nBEGIN\n\tb := 1;\n\t\tWRITLN(b);\nEND.\n",
      marked: "WRITLN", line: 4, column: 17, hint: "Hint: `WRITLN` is not a word of the language: did you mean WRITELN?" },
    { what: "a TAB inside the line", source: "VAR b: INTEGER;\nBEGIN\nb\t:= 1\t+\tc;\nEND.\n",
      marked: "c", line: 3, column: 25 },
  ];
  for (const c of cases) {
    await setProgram(page, c.source);
    await page.click("#compile");
    const shown = await shownMistake(page);
    const run = runScript(c.source);
    assert.equal(shown.marked, c.marked, c.what);
    assert.equal(shown.line, c.line, c.what);
    assert.equal(shown.message, run.message, c.what);
    assert.ok(shown.message.endsWith(`, found \`${c.marked}\``), c.what);
    if (c.column) {
      assert.ok(shown.message.startsWith(`${c.line}:${c.column}: `), `${c.what}: ${shown.message}`);
      // The token shows at that column: TABs are drawn to stops of 8.
      const shownColumn = await page.evaluate(() => {
        const editor = window.playground.editor;
        const mark = document.querySelector(".cm-lintRange-error").getBoundingClientRect();
        const line = editor.state.doc.line(1);
        const left = editor.coordsAtPos(line.from).left;
        const width = (editor.coordsAtPos(line.to).left - left) / line.length;
        return Math.round((mark.left - left) / width) + 1;
      });
      assert.equal(shownColumn, c.column, c.what);
    }
    assert.equal(shown.hint, run.hint && run.hint.replace(/^hint: /, "Hint: "), c.what);
    if (c.hint) assert.equal(shown.hint, c.hint, c.what);
    // F8 puts the cursor on the token.
    await page.focus("#tab-assembly");
    await page.keyboard.press("F8");
    const atCursor = await page.evaluate((length) => {
      const { state } = window.playground.editor;
      const head = state.selection.main.head;
      return state.doc.sliceString(head, head + length);
    }, c.marked.length);
    assert.equal(atCursor, c.marked, c.what);
  }
  assert.deepEqual(problems, []);
  await page.close();
});

test("a TAB-indented program with a byte-order mark compiles as scripts/run compiles it", async () => {
  const { page, problems } = await openPage();
  const source = '\ufeffVAR a: INTEGER;\nBEGIN\n\ta := 5;\n\tIF a > 1 THEN {\n\t\tWRITELN("a\tb", a);\n\t}\nEND.\n';
  await setProgram(page, source);
  await page.click("#compile");
  const inPage = await page.evaluate(() => ({
    exitCode: window.playground.state.result.exitCode,
    assembly: Array.from(window.playground.state.result.assembly),
  }));
  assert.equal(inPage.exitCode, 0);
  assert.ok(Buffer.from(inPage.assembly).equals(runScript(source).assembly));
  assert.deepEqual(problems, []);
  await page.close();
});

test("a character without a CP866 form is named with its line, and nothing is compiled", async () => {
  const { page, problems } = await openPage();
  await typeProgram(page, "BEGIN\nWRITELN(\"ok\");\nWRITELN(\"price 5 \u20ac\");\nEND.\n");
  await page.click("#compile");
  await page.waitForSelector(".cm-lintRange-error");
  const shown = await page.evaluate(() => ({
    text: document.getElementById("diagnostic").textContent,
    assembly: document.getElementById("assembly").textContent,
  }));
  assert.equal(shown.text, '3: "\u20ac" has no form in code page 866; nothing compiled');
  assert.equal(shown.assembly.trim(), "");
  // An invisible one is named by its code point.
  await setProgram(page, "BEGIN\nWRITELN(\"a\u200bb\");\nEND.\n");
  await page.click("#compile");
  assert.equal(await page.$eval("#diagnostic", (e) => e.textContent),
               "2: U+200B (an invisible character) has no form in code page 866; nothing compiled");
  assert.deepEqual(problems, []);
  await page.close();
});

test("the line under the cursor and its assembly share a colour", async () => {
  const { page, problems } = await openPage();
  await typeProgram(page, "VAR a: INTEGER;\nBEGIN\na := 5;\nWRITELN(a);\nEND.\n");
  await page.keyboard.down("Control");
  await page.keyboard.press("Enter");  // compiles
  await page.keyboard.press("Home");
  await page.keyboard.up("Control");
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("ArrowDown");
  const marked = () => page.evaluate(() => {
    const sourceLine = [...document.querySelectorAll(".cm-content > .cm-line")]
      .findIndex((line) => line.style.backgroundColor !== "") + 1;
    const colour = document.querySelector(".cm-content > .cm-line[style]")?.style.backgroundColor;
    const rows = [...document.querySelectorAll("#assembly .row")].filter((row) => row.style.backgroundColor);
    return {
      sourceLine,
      colours: [...new Set(rows.map((row) => row.style.backgroundColor))],
      colour,
      code: rows.map((row) => row.textContent).join("\n"),
    };
  });
  const onAssignment = await marked();
  assert.equal(onAssignment.sourceLine, 3);
  assert.deepEqual(onAssignment.colours, [onAssignment.colour]);
  assert.match(onAssignment.code, /^\s*mov\s+AX,5\n\s*mov\s+a,AX\s*$/);
  await page.keyboard.press("ArrowDown");
  const onWrite = await marked();
  assert.equal(onWrite.sourceLine, 4);
  assert.notEqual(onWrite.colour, onAssignment.colour);
  assert.match(onWrite.code, /int\s+21h/);
  await page.keyboard.type(" ");  // the marks are of the text as compiled
  assert.equal((await marked()).code, "");
  assert.deepEqual(problems, []);
  await page.close();
});

// The picture as 320x200 RGBA pixels: the emulator's own frame and the
// page's canvas scaled down to the same size.
function readPictures() {
  const ci = window.playground.state.run.ci;
  return ci.screenshot().then((shot) => {
    const canvas = document.querySelector("#screen canvas");
    const small = document.createElement("canvas");
    small.width = 320;
    small.height = 200;
    const context = small.getContext("2d");
    context.imageSmoothingEnabled = false;
    context.drawImage(canvas, 0, 0, 320, 200);
    return {
      width: shot.width,
      height: shot.height,
      frame: Array.from(shot.data),
      canvas: Array.from(context.getImageData(0, 0, 320, 200).data),
    };
  });
}

function decodePngInPage(page, png) {
  return page.evaluate(async (url) => {
    const image = new Image();
    image.src = url;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    return Array.from(context.getImageData(0, 0, image.width, image.height).data);
  }, "data:image/png;base64," + png.toString("base64"));
}

// Share of pixels whose colour is within "tolerance" in each channel.
function likeness(a, b, tolerance) {
  let alike = 0;
  for (let i = 0; i < a.length; i += 4) {
    if ([0, 1, 2].every((c) => Math.abs(a[i + c] - b[i + c]) <= tolerance)) alike++;
  }
  return alike / (a.length / 4);
}

test("a graphics program runs in the page to dosrun's picture", async () => {
  const { page, problems } = await openPage();
  const name = "picture.pas";
  await page.select("#example", exampleValue(name));
  await page.click("#compile");
  await page.click("#run");
  await pollUntil(page, () => window.playground.state.run?.ci, 20000, "the emulator");
  const expected = await decodePngInPage(page, dosrunPng(fs.readFileSync(path.join(root, "examples", name)), ""));
  // Drawn in about a second at fixed cycles; wait until the frame matches.
  let pictures;
  const deadline = Date.now() + 30000;
  for (;;) {
    await new Promise((r) => setTimeout(r, 500));
    pictures = await page.evaluate(readPictures).catch(() => null);
    if (pictures && pictures.width === 320 && likeness(pictures.frame, expected, 8) > 0.999) break;
    assert.ok(Date.now() < deadline, `the picture never matched (${pictures && likeness(pictures.frame, expected, 8)})`);
  }
  assert.ok(likeness(pictures.canvas, expected, 24) > 0.97,
            `canvas ${likeness(pictures.canvas, expected, 24)}`);
  await page.click("#stop");
  await pollUntil(page, () => !document.querySelector("#screen canvas"), 10000, "the screen to close");
  assert.deepEqual(problems, []);
  await page.close();
});

test("keys typed into the page reach READLN and the program's output appears", async () => {
  const { page, problems } = await openPage();
  await typeProgram(page, 'VAR s: STRING;\nBEGIN\nWRITELN("Name?");\nREADLN(s);\nWRITELN("Hello, ", s, "!");\nEND.\n');
  await page.click("#run");
  await pollUntil(page, () => window.playground.state.run?.ci, 20000, "the emulator");
  await pollUntil(page, () => window.playground.state.run.output.includes("Name?"), 20000, "the prompt");
  await typeKeys(page, "Ada");
  await page.keyboard.press("Enter");
  await pollUntil(page, () => window.playground.state.runEnded, 20000, "the end of the program");
  const output = await page.evaluate(() => window.playground.state.run.output);
  assert.match(output, /Hello, Ada!/);
  // Shift+Tab leaves the DOS screen; keys typed in the editor stay there.
  await page.keyboard.down("Shift");
  await page.keyboard.press("Tab");
  await page.keyboard.up("Shift");
  assert.equal(await page.evaluate(() => document.getElementById("screen").contains(document.activeElement)), false);
  await page.focus(".cm-content");
  await page.keyboard.type("x");
  assert.match(await page.evaluate(() => window.playground.editor.state.doc.toString()), /x/);
  assert.match(await page.$eval("#status", (e) => e.textContent), /ended/);
  assert.equal(await page.$eval("#ended", (e) => e.hidden), false);
  assert.deepEqual(problems, []);
  await page.close();
});

// The picture of the page in the README: a program, the assembly of the line
// under the cursor and the running picture.
test("screenshot of the page", { skip: !process.env.PLAYGROUND_SCREENSHOT }, async () => {
  const { page, problems } = await openPage({ width: 1280, height: 800 });
  await page.select("#example", exampleValue("picture.pas"));
  // Without its heading comment, so that more of the program fits.
  await page.evaluate(() => {
    const editor = window.playground.editor;
    editor.dispatch({ changes: { from: 0, to: editor.state.doc.line(3).from } });
  });
  await page.click("#run");
  await pollUntil(page, () => window.playground.state.run?.ci, 20000, "the emulator");
  await new Promise((r) => setTimeout(r, 4000));
  await page.evaluate(() => {
    const editor = window.playground.editor;
    editor.dispatch({ selection: { anchor: editor.state.doc.line(20).from } });
  });
  await page.screenshot({ path: process.env.PLAYGROUND_SCREENSHOT });
  assert.deepEqual(problems, []);
  await page.close();
});

// --- Runs, one after another ------------------------------------------------

// Types keys into the running program: "\r" is Enter.
async function typeRunKeys(page, keys) {
  for (const part of keys.split(/(\r)/)) {
    if (part === "\r") await page.keyboard.press("Enter");
    else if (part) await typeKeys(page, part);
  }
}

// Runs the editor's program, types "keys" once it waits for them, and gives
// its final screen as lines (the page's text copy of it) and its frame.
async function runToEnd(page, keys) {
  await page.click("#run");
  await pollUntil(page, () => window.playground.state.run?.ci &&
                  document.getElementById("screen").contains(document.activeElement), 20000, "the emulator");
  await typeRunKeys(page, keys);
  await pollUntil(page, () => window.playground.state.runEnded, 20000, "the end of the program");
  return page.evaluate(async () => {
    const shot = await window.playground.state.run.ci.screenshot();
    let hash = 0;
    for (let i = 0; i < shot.data.length; i += 4) hash = (hash * 31 + shot.data[i] + shot.data[i + 1] * 7) | 0;
    const text = document.getElementById("screen-text").textContent;
    return { screen: text === "" ? [] : text.split("\n"), frame: hash, status: document.getElementById("status").textContent };
  });
}

test("the guide's programs run one after another in one page, each to dosrun's screen", async () => {
  const { page, problems } = await openPage();
  // A run stopped while it waits for a key, then the next runs as usual.
  await setProgram(page, 'VAR s: STRING;\nBEGIN\nWRITELN("waiting");\nREADLN(s);\nEND.\n');
  await page.click("#run");
  await pollUntil(page, () => window.playground.state.run?.output.includes("waiting"), 20000, "the first program");
  await page.click("#stop");
  await pollUntil(page, () => !document.querySelector("#screen canvas"), 10000, "the screen to close");
  let previousFrame = null;
  for (const { text, keys } of guidePrograms) {
    await setProgram(page, text);
    const inPage = await runToEnd(page, keys);
    const native = runNatively(Buffer.from(text.replace(/\n/g, "\r\n")), keys);
    assert.deepEqual(inPage.screen, native.screen, text);
    assert.notEqual(inPage.frame, previousFrame, `the picture of the last run is shown again:\n${text}`);
    assert.match(inPage.status, /ended/);
    previousFrame = inPage.frame;
  }
  assert.deepEqual(problems, []);
  await page.close();
});

// --- Checked programs -------------------------------------------------------

const OUT_OF_BOUNDS = "VAR a: ARRAY[1..10] OF INTEGER; i: INTEGER;\nBEGIN\n  WRITELN(\"start\");\n" +
  "  FOR i := 1 TO 11 DO {\n    a[i] := i * i;\n  }\n  WRITELN(\"done\");\nEND.\n";
const DIVISION = "VAR x, y: INTEGER;\nBEGIN\n  x := 7;\n  y := 0;\n  WRITELN(x / y);\nEND.\n";

// What the page shows after a run: the meaning beside the DOS screen (null
// when hidden), the diagnostic and the editor lines marked as errors.
function shownFailure(page) {
  return page.evaluate(() => {
    const box = document.getElementById("check-failure");
    const view = window.playground.editor;
    const marked = [...document.querySelectorAll(".cm-lintRange-error")]
      .map((e) => view.state.doc.lineAt(view.posAtDOM(e)).number);
    return { box: box.hidden ? null : box.textContent, diagnostic: window.playground.state.diagnostic, marked,
             status: document.getElementById("status").textContent };
  });
}

test("with Checked on a failed check is explained beside the screen and its line marked; off, the program runs as before", async () => {
  const { page, problems } = await openPage();
  const checkbox = "#checked";
  assert.equal(await page.$eval(checkbox, (e) => e.checked), false);
  await page.click(checkbox);
  await page.reload({ waitUntil: "load" });
  await page.waitForSelector("body[data-ready=true]", { timeout: 20000 });
  assert.equal(await page.$eval(checkbox, (e) => e.checked), true, "the switch is kept");

  const cases = [
    { text: OUT_OF_BOUNDS, line: 5, printed: "(5): ИНДЕКС a[11] ВНЕ ГРАНИЦ 1..10", exitCode: 201,
      meaning: "on source line 5 the index of a is 11, outside the bounds 1..10" },
    { text: DIVISION, line: 5, printed: "(5): ДЕЛЕНИЕ НА НОЛЬ", exitCode: 200,
      meaning: "on source line 5 a division has the divisor 0" },
  ];
  for (const c of cases) {
    await setProgram(page, c.text);
    const { screen } = await runToEnd(page, "");
    assert.equal(screen[screen.length - 1], c.printed);
    const source = Buffer.from(c.text.replace(/\n/g, "\r\n"));
    const exe = assembleNatively(compileNatively(source, "compiler", ["--checked"]).assembly);
    assert.ok(Buffer.compare(Buffer.from(await page.evaluate(() => [...window.playground.state.exe])), exe) === 0,
              "the .EXE is the checked build's");
    const shown = await shownFailure(page);
    assert.equal(shown.box, `Stopped by a failed check (exit code ${c.exitCode}): ${c.meaning}. Go to line ${c.line}`);
    assert.equal(shown.diagnostic.line, c.line);
    assert.deepEqual([...new Set(shown.marked)], [c.line]);
    assert.match(shown.status, new RegExp(`line ${c.line}: .*\\(${c.meaning}\\)`));
  }

  // Off: the unchecked program, whose loop writes past the array and ends.
  await page.click(checkbox);
  await setProgram(page, OUT_OF_BOUNDS);
  const { screen, status } = await runToEnd(page, "");
  assert.deepEqual(screen, runNatively(Buffer.from(OUT_OF_BOUNDS.replace(/\n/g, "\r\n"))).screen);
  assert.deepEqual(screen.slice(-1), ["done"]);
  assert.match(status, /ended/);
  const shown = await shownFailure(page);
  assert.equal(shown.box, null);
  assert.equal(shown.diagnostic, null);
  assert.deepEqual(shown.marked, []);
  assert.deepEqual(problems, []);
  await page.close();
});

// --- Cyrillic ---------------------------------------------------------------

// How much a text cell of the 640x400 frame looks like glyph "code" of a
// console font (the best of a few vertical offsets, as fonts place glyphs
// differently): the share of its 8x16 pixels that agree.
function cellLikeness(frame, column, row, font, code) {
  let best = 0;
  for (let shift = -3; shift <= 3; shift++) {
    let alike = 0;
    for (let y = 0; y < 16; y++) {
      const glyphRow = y + shift >= 0 && y + shift < 16 ? font[4 + code * 16 + y + shift] : 0;
      for (let x = 0; x < 8; x++) {
        const lit = frame.data[((row * 16 + y) * frame.width + column * 8 + x) * 4] > 100;
        if (lit === Boolean((glyphRow >> (7 - x)) & 1)) alike++;
      }
    }
    best = Math.max(best, alike / 128);
  }
  return best;
}

const consoleFont = (name) => zlib.gunzipSync(fs.readFileSync(`/usr/share/consolefonts/${name}.psf.gz`));

test("Cyrillic text shows in code page 866, and Russian keys reach READLN as CP866", async () => {
  const { page, problems } = await openPage();
  const greeting = "Привет, мир! Ёлка №5 — АБВЖЩЫЮЯ абвжщыюя";
  const source = `VAR s: STRING;\nBEGIN\nWRITELN("${greeting.replace("—", "-")}");\nREADLN(s);\nWRITELN("Здравствуй, ", s, "!");\nEND.\n`;
  await setProgram(page, source);
  await page.click("#run");
  await pollUntil(page, () => window.playground.state.run?.output.includes("\n"), 20000, "the greeting");
  // Keys of a Russian keyboard layout: the key's character, on the key of
  // the Latin letter (Ф is on A).
  await page.evaluate(() => {
    const canvas = document.querySelector("#screen canvas");
    for (const [key, code] of [["А", "KeyF"], ["н", "KeyY"], ["€", "KeyE"], ["я", "KeyZ"], ["ё", "Backquote"]]) {
      for (const type of ["keydown", "keyup"]) {
        canvas.dispatchEvent(new KeyboardEvent(type, { key, code, bubbles: true, cancelable: true }));
      }
    }
  });
  // A character without a CP866 form is said, and not typed.
  assert.match(await page.$eval("#status", (e) => e.textContent), /"€" has no form in code page 866/);
  await page.keyboard.press("Enter");
  await pollUntil(page, () => window.playground.state.runEnded, 20000, "the end of the program");
  const frame = await page.evaluate(async () => {
    const shot = await window.playground.state.run.ci.screenshot();
    return { width: shot.width, data: Array.from(shot.data) };
  });
  const shown = await page.$eval("#screen-text", (e) => e.textContent.split("\n"));
  const keys = execFileSync("iconv", ["-f", "UTF-8", "-t", "CP866"], { input: "Аняё\r" });
  const cp866Source = execFileSync("iconv", ["-f", "UTF-8", "-t", "CP866"], { input: source.replace(/\n/g, "\r\n") });
  const native = runNatively(cp866Source, keys);
  assert.deepEqual(shown, native.screen);
  assert.equal(shown[2], "Здравствуй, Аняё!");
  // The glyphs drawn are those of a CP866 font, not of a Western one.
  const line = execFileSync("iconv", ["-f", "UTF-8", "-t", "CP866"], { input: shown[0] });
  const cp866 = consoleFont("cp866-8x16");
  const western = consoleFont("cp850-8x16");
  let likeCp866 = 0;
  let likeWestern = 0;
  let cells = 0;
  line.forEach((code, column) => {
    if (code < 0x80) return;
    likeCp866 += cellLikeness(frame, column, 0, cp866, code);
    likeWestern += cellLikeness(frame, column, 0, western, code);
    cells++;
  });
  assert.ok(likeCp866 / cells > 0.93, `CP866 likeness ${likeCp866 / cells}`);
  assert.ok(likeCp866 / cells > likeWestern / cells + 0.1, `Western likeness ${likeWestern / cells}`);
  assert.deepEqual(problems, []);
  await page.close();
});

// --- Work that is kept ------------------------------------------------------

const editorText = (page) => page.evaluate(() => window.playground.editor.state.doc.toString());

test("the source survives a reload, per example and for the student's own program", async () => {
  const { page, problems } = await openPage();
  await page.select("#example", exampleValue(examples[0]));
  const original = await editorText(page);
  await page.focus(".cm-content");
  await page.keyboard.press("End");
  await page.keyboard.type(" /* edited */");
  const edited = await editorText(page);
  assert.notEqual(edited, original);
  await page.select("#example", "own");
  assert.match(await page.$eval("#status", (e) => e.textContent), /changes to .* are kept/);
  await setProgram(page, "BEGIN\nWRITELN(\"mine\");\nEND.\n");
  await page.reload({ waitUntil: "load" });
  await page.waitForSelector("body[data-ready=true]");
  assert.equal(await page.$eval("#example", (e) => e.value), "own");
  assert.equal(await editorText(page), "BEGIN\nWRITELN(\"mine\");\nEND.\n");
  await page.select("#example", exampleValue(examples[0]));
  assert.equal(await editorText(page), edited);
  // Reset example asks first, then puts the original back.
  const asked = [];
  page.on("dialog", (dialog) => {
    asked.push(dialog.message());
    dialog.accept();
  });
  await page.click("#reset");
  assert.equal(asked.length, 1);
  assert.equal(await editorText(page), original);
  await page.reload({ waitUntil: "load" });
  await page.waitForSelector("body[data-ready=true]");
  assert.equal(await editorText(page), original);
  assert.deepEqual(problems, []);
  await page.close();
});

test("a share link carries the program and opening it restores it", async () => {
  const { page, problems } = await openPage();
  const program = "VAR s: STRING;\nBEGIN\ns := \"Привет\";\nWRITELN(s);\nEND.\n" + "/* filler */\n".repeat(200);
  await setProgram(page, program);
  await page.click("#share");
  await pollUntil(page, () => document.getElementById("share-dialog").open, 5000, "the share dialog");
  const link = await page.$eval("#share-link", (e) => e.value);
  assert.match(link, /^http:\/\/127\.0\.0\.1:\d+\/#code=[A-Za-z0-9_-]+$/);
  assert.ok(link.length < 1000, `the link is not compressed: ${link.length}`);
  await page.close();
  const opened = await newIsolatedPage();
  opened.on("console", (m) => m.type() === "error" && problems.push(`console: ${m.text()}`));
  opened.on("pageerror", (e) => problems.push(`page error: ${e.message}`));
  opened.on("dialog", (dialog) => dialog.accept());
  await opened.goto(link, { waitUntil: "load" });
  await opened.waitForSelector("body[data-ready=true]", { timeout: 20000 }).catch(() => {
    throw new Error(`the page did not start: ${problems}`);
  });
  assert.equal(await editorText(opened), program);
  assert.equal(await opened.$eval("#example", (e) => e.value), "own");
  assert.ok(!(await opened.evaluate(() => location.hash)), "the link's fragment stays after it was read");
  assert.deepEqual(problems, []);
  await opened.close();
});

test("each download gives the native build's bytes", async () => {
  const { page, problems } = await openPage();
  const name = "picture.pas";
  await page.select("#example", exampleValue(name));
  // The page's downloads, caught as they are handed to the browser.
  await page.evaluate(() => {
    window.downloads = [];
    HTMLAnchorElement.prototype.click = function () {
      window.downloads.push(fetch(this.href).then((r) => r.arrayBuffer())
        .then((b) => ({ name: this.download, bytes: Array.from(new Uint8Array(b)) })));
    };
  });
  for (const id of ["download-asm", "download-tokens", "download-exe", "save"]) await page.click(`#${id}`);
  const files = await page.evaluate(() => Promise.all(window.downloads));
  const source = fs.readFileSync(path.join(root, "examples", name));
  // The page compiles the text with CR LF line ends, as a DOS editor saves it.
  const native = compileNatively(Buffer.from(source.toString().replace(/\r?\n/g, "\r\n")));
  const expected = {
    "ExitAsm.asm": native.assembly,
    "Exit.txt": native.tokens,
    "PICTURE.EXE": assembleNatively(native.assembly),
    "picture.pas": source,
  };
  assert.deepEqual(files.map((f) => f.name), Object.keys(expected));
  for (const file of files) assert.ok(Buffer.from(file.bytes).equals(expected[file.name]), file.name);
  assert.deepEqual(problems, []);
  await page.close();
});

// --- Layout -----------------------------------------------------------------

for (const [width, height] of [[1280, 800], [1024, 600], [412, 900]]) {
  test(`the layout fits ${width}x${height}`, async () => {
    const { page, problems } = await openPage({ width, height });
    const measure = () => page.evaluate(() => {
      const box = (e) => e.getBoundingClientRect();
      const controls = [...document.querySelectorAll("button, select, [role=tab], #editor")]
        .filter((e) => e.offsetParent !== null && !e.closest("dialog"))
        .map((e) => ({ id: e.id || e.textContent.trim(), ...box(e).toJSON() }));
      return {
        controls,
        editor: box(document.getElementById("editor")).width,
        screen: box(document.getElementById("screen")).toJSON(),
        main: box(document.querySelector("main")).top,
        scrollWidth: document.scrollingElement.scrollWidth,
        scrollHeight: document.scrollingElement.scrollHeight,
        headerBottom: box(document.querySelector("header")).bottom,
      };
    });
    const layout = await measure();
    assert.ok(layout.editor >= 300, `the editor is ${layout.editor}px wide`);
    assert.ok(layout.scrollWidth <= width, `the page is ${layout.scrollWidth}px wide`);
    const narrow = width < 700;
    if (!narrow) assert.ok(layout.scrollHeight <= height, `the page is ${layout.scrollHeight}px high`);
    for (const c of layout.controls) {
      assert.ok(c.left >= 0 && c.right <= width, `${c.id} is outside the viewport across: ${c.left}-${c.right}`);
      if (!narrow) assert.ok(c.top >= 0 && c.bottom <= height, `${c.id} is outside the viewport: ${c.top}-${c.bottom}`);
    }
    if (narrow) {
      // Stacked: the source first, and the header's controls on the first screen.
      const tops = await page.$$eval("main > section", (list) => list.map((s) => s.getBoundingClientRect().top));
      assert.deepEqual([...tops].sort((a, b) => a - b), tops);
      assert.ok(layout.headerBottom <= height / 2);
    }
    assert.ok(Math.abs(layout.screen.width / layout.screen.height - 4 / 3) < 0.02,
              `the DOS screen is ${layout.screen.width}x${layout.screen.height}`);
    // A long status message does not move the panes.
    await page.evaluate(() => {
      document.getElementById("status").textContent = "a long message ".repeat(40);
    });
    assert.equal((await measure()).main, layout.main);
    if (!narrow) {
      // The splitter between the source and the output moves with the keys.
      await page.focus(".splitter");
      for (let i = 0; i < 3; i++) await page.keyboard.press("ArrowRight");
      const wider = (await measure()).editor;
      assert.ok(wider > layout.editor + 40, `the editor went from ${layout.editor} to ${wider}`);
    }
    assert.deepEqual(problems, []);
    await page.close();
  });
}

// --- Errors, tokens, the editor ---------------------------------------------

test("a compile error far down is scrolled into view, and a click or F8 goes to its line", async () => {
  const { page, problems } = await openPage({ width: 1280, height: 800 });
  const lines = ["VAR a: INTEGER;", "BEGIN"];
  while (lines.length < 1973) lines.push("a := a + 1;");
  lines.push("a := a +;");
  while (lines.length < 5000) lines.push("a := a + 1;");
  lines.push("END.");
  await setProgram(page, lines.join("\n") + "\n");
  await page.click("#compile");
  const native = compileNatively(Buffer.from(lines.join("\r\n") + "\r\n"));
  const [, errorLine] = /\((\d+)\)/.exec(decodeCp866(native.console));
  const visibleLines = () => page.evaluate(() => {
    const editor = window.playground.editor;
    const { from, to } = editor.viewport;
    const box = editor.scrollDOM.getBoundingClientRect();
    const seen = [];
    for (let n = editor.state.doc.lineAt(from).number; n <= editor.state.doc.lineAt(to).number; n++) {
      const block = editor.lineBlockAt(editor.state.doc.line(n).from);
      const top = block.top + editor.documentTop;
      if (top >= box.top && top + block.height <= box.bottom) seen.push(n);
    }
    return seen;
  });
  assert.ok((await visibleLines()).includes(Number(errorLine)), `line ${errorLine} is not in view`);
  // Away from it, then back with a click on the message, and with F8.
  await page.evaluate(() => window.playground.editor.dispatch({ selection: { anchor: 0 }, scrollIntoView: true }));
  assert.ok(!(await visibleLines()).includes(Number(errorLine)));
  await page.click("#diagnostic .goto");
  const cursorLineNumber = () => page.evaluate(() => {
    const editor = window.playground.editor;
    return editor.state.doc.lineAt(editor.state.selection.main.head).number;
  });
  assert.equal(await cursorLineNumber(), Number(errorLine));
  assert.ok((await visibleLines()).includes(Number(errorLine)));
  await page.evaluate(() => window.playground.editor.dispatch({ selection: { anchor: 0 }, scrollIntoView: true }));
  await page.focus("#tab-assembly");
  await page.keyboard.press("F8");
  assert.equal(await cursorLineNumber(), Number(errorLine));
  assert.deepEqual(problems, []);
  await page.close();
});

test("the token tab shows each source line's records with their text, and the raw bytes", async () => {
  const { page, problems } = await openPage();
  const source = 'VAR a: INTEGER; s: STRING;\nBEGIN\na := 17;\ns := "hi";\nWRITELN(s, a);\nEND.\n';
  await setProgram(page, source);
  await page.click("#compile");
  await page.click("#tab-tokens");
  await page.evaluate(() => window.playground.editor.dispatch({ selection: { anchor: 30 } }));  // line 2
  const rows = await page.$$eval("#tokens-table .row", (list) => list.map((row) => ({
    line: row.dataset.number,
    marked: row.style.backgroundColor !== "",
    tokens: [...row.querySelectorAll(".token")].map((t) => t.textContent),
  })));
  assert.deepEqual(rows.map((r) => r.tokens), [
    ["S6VAR", "I1a", "R4:", "S7INTEGER", "R3;", "I2s", "R4:", "S12STRING", "R3;", "R22"],
    ["S1BEGIN", "R22"],
    ["I1a", "R19:=", "C117", "R3;", "R22"],
    ["I2s", "R19:=", 'L1"hi"', "R3;", "R22"],
    ["S24WRITELN", "R10(", "I2s", "R1,", "I1a", "R11)", "R3;", "R22"],
    ["S2END", "R2.", "R22"],
  ]);
  assert.deepEqual(rows.map((r) => r.marked), [false, true, false, false, false, false]);
  await page.click("#tokens-raw");
  const raw = await page.$eval("#tokens-bytes", (e) => e.textContent);
  assert.equal(raw, compileNatively(Buffer.from(source.replace(/\n/g, "\r\n"))).tokens.toString("latin1"));
  assert.deepEqual(problems, []);
  await page.close();
});

test("the editor colours each reserved word of the compiler's table by its group, in any letter case", async () => {
  const { page, problems } = await openPage();
  const { reserved, types, routines } = wordsOfTable(fs.readFileSync(path.join(root, "scanner/reserved_words.inc"), "utf8"));
  const lines = ["student", ...reserved, ...reserved.map((w) => w.toLowerCase())];
  await setProgram(page, lines.join("\n"));
  // Each line is one word: the colour of its highlighted span, or of the line.
  const colours = await page.evaluate(async (count) => {
    const editor = window.playground.editor;
    const shown = [];
    for (let line = 1; line <= count; line++) {
      const { from } = editor.state.doc.line(line);
      editor.scrollDOM.scrollTop = editor.lineBlockAt(from).top;  // drawn only near the view
      for (let frame = 0; frame < 2; frame++) await new Promise((resolve) => requestAnimationFrame(resolve));
      const { node } = editor.domAtPos(from + 1);
      const element = node.nodeType === Node.TEXT_NODE ? node.parentElement : node;
      shown.push(getComputedStyle(element).color);
    }
    return shown;
  }, lines.length);
  const plain = colours[0];
  const groupOf = (word) => (types.includes(word) ? "type" : routines.includes(word) ? "routine" : "structure");
  const seen = { type: new Set(), routine: new Set(), structure: new Set() };
  lines.slice(1).forEach((word, i) => seen[groupOf(word.toUpperCase())].add(colours[i + 1]));
  assert.equal(seen.routine.size, 1, "one colour for the built-in routines");
  assert.equal(seen.type.size, 1, "one colour for type names");
  assert.equal(seen.structure.size, 1, "one colour for the other words");
  assert.equal(new Set([plain, ...seen.routine, ...seen.type, ...seen.structure]).size, 4,
    "names, built-in routines, type names and the other words each look different");
  assert.deepEqual(problems, []);
  await page.close();
});

test("Enter keeps the line's indentation, and typed indentation does not double it", async () => {
  const { page, problems } = await openPage();
  await page.select("#example", "own");
  const program = "BEGIN\n  IF 1 = 1 THEN {\n    WRITELN(1);\n  }\nEND.";
  // Typed as a person would: the blanks typed at each line's start, and
  // Backspace to take back the indentation that Enter gave before END.
  await typeProgram(page, "BEGIN\n  IF 1 = 1 THEN {\n    WRITELN(1);\n  }\n");
  await page.keyboard.press("Backspace");
  await page.keyboard.type("END.");
  assert.equal(await editorText(page), program);
  // Without typed blanks the new line starts where the last one did.
  await page.keyboard.press("ArrowUp");
  await page.keyboard.press("End");
  await page.keyboard.press("Enter");
  await page.keyboard.type("WRITELN(2);");
  assert.equal(await editorText(page), "BEGIN\n  IF 1 = 1 THEN {\n    WRITELN(1);\n  }\n  WRITELN(2);\nEND.");
  assert.deepEqual(problems, []);
  await page.close();
});

test("the shortcuts work wherever the focus is", async () => {
  const { page, problems } = await openPage();
  await setProgram(page, 'VAR s: STRING;\nBEGIN\nWRITELN("F9 ran me");\nREADLN(s);\nEND.\n');
  await page.focus("#tab-console");
  await page.keyboard.press("F9");
  await pollUntil(page, () => window.playground.state.run?.output.includes("F9 ran me"), 20000, "the run");
  // On the DOS screen now: Ctrl+F2 stops the program.
  assert.ok(await page.evaluate(() => document.getElementById("screen").contains(document.activeElement)));
  assert.ok(await page.$eval("#screen canvas", (e) => e.getAttribute("aria-label")), "the canvas has a name");
  await page.keyboard.down("Control");
  await page.keyboard.press("F2");
  await page.keyboard.up("Control");
  await pollUntil(page, () => /Stopped/.test(document.getElementById("status").textContent), 10000, "the stop");
  assert.equal(await page.evaluate(() => window.playground.state.run), null);
  await page.focus("#example");
  await setProgram(page, "BEGIN\nWRITELN(1);\nEND.\n");
  await page.keyboard.down("Control");
  await page.keyboard.press("Enter");
  await page.keyboard.up("Control");
  assert.equal(await page.evaluate(() => window.playground.state.compiledText), "BEGIN\nWRITELN(1);\nEND.\n");
  assert.ok(await page.$eval("#screen", (e) => e.getAttribute("aria-label")));
  assert.deepEqual(problems, []);
  await page.close();
});

test("Full screen shows the running DOS screen alone, at 4:3", async () => {
  const { page, problems } = await openPage({ width: 1280, height: 800 });
  await setProgram(page, 'VAR s: STRING;\nBEGIN\nWRITELN("full");\nREADLN(s);\nEND.\n');
  await page.click("#run");
  await pollUntil(page, () => window.playground.state.run?.output.includes("full"), 20000, "the run");
  await page.click("#fullscreen");
  await pollUntil(page, () => document.fullscreenElement?.id === "screen", 5000, "full screen");
  const canvas = await page.$eval("#screen canvas", (e) => e.getBoundingClientRect().toJSON());
  const view = await page.evaluate(() => ({ width: innerWidth, height: innerHeight }));
  assert.ok(Math.abs(canvas.width / canvas.height - 4 / 3) < 0.02, `${canvas.width}x${canvas.height}`);
  assert.ok(Math.max(canvas.width / view.width, canvas.height / view.height) > 0.98, "it fills the screen");
  await page.evaluate(() => document.exitFullscreen());
  assert.deepEqual(problems, []);
  await page.close();
});
