// How long a key typed into the editor takes once a big program (5 000
// lines, about 35 000 rows of assembly) has been compiled: the page's own
// work for the key (the editor's update, the marks of the cursor line in the
// assembly and token views, the kept text) and the browser's layout after
// it, measured in the page for 200 keys in headless Chromium.
//
//   SITE_DIR=build-wasm/site node playground/bench/typing.mjs
import path from "node:path";
import puppeteer from "puppeteer-core";
import { serve } from "../serve.mjs";

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../..");
const siteDir = path.resolve(process.env.SITE_DIR ?? path.join(root, "build-wasm/site"));
const server = await serve(siteDir, 0);
const args = ["--disable-gpu", "--mute-audio"];
if (process.getuid?.() === 0) args.push("--no-sandbox");
const browser = await puppeteer.launch({ executablePath: process.env.BROWSER_PATH ?? "/usr/bin/chromium", headless: true, args });
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(`http://127.0.0.1:${server.address().port}/`, { waitUntil: "load" });
  await page.waitForSelector("body[data-ready=true]");
  const figures = await page.evaluate(async () => {
    const { editor, compile } = window.playground;
    const lines = ["VAR a, b: INTEGER; s: STRING;", "BEGIN"];
    while (lines.length < 5000) {
      lines.push(`a := a + ${lines.length};`, `IF a > b THEN { WRITELN(a); } ELSE { b := a; }`, `s := "line";`);
    }
    lines.push("END.");
    editor.dispatch({ changes: { from: 0, to: editor.state.doc.length, insert: lines.join("\n") } });
    const started = performance.now();
    compile();
    const compileMs = performance.now() - started;
    const rows = window.playground.views.assembly.count;
    const middle = editor.state.doc.line(2500);
    editor.dispatch({ selection: { anchor: middle.to } });
    const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
    await frame();
    const times = [];
    for (let i = 0; i < 200; i++) {
      const at = editor.state.selection.main.head;
      const t0 = performance.now();
      editor.dispatch({ changes: { from: at, insert: i % 2 ? " " : "x" }, selection: { anchor: at + 1 }, userEvent: "input.type" });
      document.body.getBoundingClientRect();  // the layout the key causes
      times.push(performance.now() - t0);
      await frame();
    }
    times.sort((x, y) => x - y);
    return { compileMs, rows, median: times[100], p95: times[190], max: times[199] };
  });
  console.log(`compile of 5000 lines: ${figures.compileMs.toFixed(0)} ms, ${figures.rows} rows of assembly`);
  console.log(`per key: median ${figures.median.toFixed(2)} ms, 95th percentile ${figures.p95.toFixed(2)} ms, slowest ${figures.max.toFixed(2)} ms`);
} finally {
  await browser.close();
  server.close();
}
