// The playground page in headless Chromium (Debian's, driven by
// puppeteer-core): it loads cleanly and offline, compiles every example to
// the native compiler's bytes, shows a diagnostic at its line, runs a
// graphics program to dosrun's picture and passes typed keys to READLN.
//
//   SITE_DIR=... NATIVE_DIR=... node --test playground/test/browser.test.mjs
// PLAYGROUND_SCREENSHOT=FILE also saves the page with the running picture.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";
import { serve } from "../serve.mjs";
import { decodeCp866 } from "../src/cp866.mjs";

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
async function openPage() {
  const page = await browser.newPage();
  await page.setViewport({ width: 1600, height: 900 });
  const problems = [];
  page.on("console", (m) => m.type() === "error" && problems.push(`console: ${m.text()}`));
  page.on("pageerror", (e) => problems.push(`page error: ${e.message}`));
  page.on("request", (r) => {
    const url = r.url();
    if (!url.startsWith(origin + "/") && !url.startsWith("blob:" + origin) && !url.startsWith("data:")) {
      problems.push(`request to ${url}`);
    }
  });
  await page.goto(origin + "/", { waitUntil: "load" });
  await page.waitForSelector("body[data-ready=true]", { timeout: 20000 });
  return { page, problems };
}

// The native compiler on the same bytes: its exit code, console and files.
function compileNatively(source, executable = "compiler") {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "playground-test-"));
  try {
    fs.writeFileSync(path.join(dir, "PROGRAM.PAS"), source);
    const run = spawnSync(path.join(nativeDir, executable), [], { cwd: dir, input: "PROGRAM.PAS\n" });
    return {
      exitCode: run.status,
      console: run.stdout,
      assembly: fs.readFileSync(path.join(dir, "ExitAsm.asm")),
    };
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

function dosrunPng(source, keys) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "playground-test-"));
  try {
    const native = compileNatively(source);
    fs.writeFileSync(path.join(dir, "ExitAsm.asm"), native.assembly);
    execFileSync(path.join(nativeDir, "tools/dosasm/dosasm"), ["ExitAsm.asm", "-o", "prog.exe"], { cwd: dir });
    spawnSync(path.join(nativeDir, "tools/dosrun/dosrun"), ["--keys", keys, "--png", "picture.png", "prog.exe"],
              { cwd: dir });
    return fs.readFileSync(path.join(dir, "picture.png"));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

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

async function pollUntil(page, predicate, timeout, what, arg) {
  await page.waitForFunction(predicate, { timeout, polling: 100 }, arg).catch(() => {
    throw new Error(`timed out waiting for ${what}`);
  });
}

const examples = fs.readdirSync(path.join(root, "examples")).filter((n) => n.endsWith(".pas")).sort();

test("the page loads with no errors and makes no request to another host", async () => {
  const { page, problems } = await openPage();
  const options = await page.$$eval("#example option", (list) => list.map((o) => o.textContent));
  assert.deepEqual(options, examples);
  assert.match(await page.$eval("#status", (e) => e.textContent), /^Compiled/);
  assert.ok((await page.$$("#assembly > div")).length > 100);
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
  for (const [index, name] of examples.entries()) {
    for (const width of ["compiler", "compiler-dos"]) {
      await page.select("#width", width);
      await page.select("#example", String(index));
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
  assert.ok(shown.text.startsWith(`(${line}): ${message} — `), shown.text);
  assert.match(shown.text, / — [\x20-\x7e]+$/, "an English translation follows the message");
  assert.match(shown.status, /^Line \d+: /);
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
  assert.equal(shown.text, '(3): "\u20ac" has no form in code page 866; nothing compiled');
  assert.equal(shown.assembly.trim(), "");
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
    const rows = [...document.querySelectorAll("#assembly > div")].filter((row) => row.style.backgroundColor);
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
  await page.select("#example", String(examples.indexOf(name)));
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
  const { page, problems } = await openPage();
  await page.select("#example", String(examples.indexOf("picture.pas")));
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
