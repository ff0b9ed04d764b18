// The site's static server under malformed and hostile requests, and what it
// sends: only regular files inside the site, streamed, revalidated, gzipped.
//
//   node --test playground/test/serve.test.mjs
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import fs from "node:fs";
import net from "node:net";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import { serve } from "../serve.mjs";

let base;
let site;
let server;
let port;

before(async () => {
  base = fs.mkdtempSync(path.join(os.tmpdir(), "serve-test-"));
  site = path.join(base, "site");
  fs.mkdirSync(path.join(site, "sub"), { recursive: true });
  fs.writeFileSync(path.join(site, "index.html"), "<!doctype html><p>home</p>\n");
  fs.writeFileSync(path.join(site, "sub", "index.html"), "<p>sub</p>\n");
  fs.writeFileSync(path.join(site, "page.js"), "console.log(1);\n".repeat(2000));
  fs.writeFileSync(path.join(site, "big.wasm"), Buffer.alloc(3 << 20, 7));
  fs.writeFileSync(path.join(site, "picture.png"), Buffer.from([0x89, 0x50, 0x4e, 0x47]));
  fs.mkdirSync(path.join(base, "site-private"));
  fs.writeFileSync(path.join(base, "site-private", "secret.txt"), "secret\n");
  fs.writeFileSync(path.join(base, "outside.txt"), "outside\n");
  fs.symlinkSync(path.join(base, "outside.txt"), path.join(site, "link-out.txt"));
  fs.symlinkSync(path.join(site, "index.html"), path.join(site, "link-in.html"));
  fs.mkfifoSync?.(path.join(site, "fifo.txt"));
  server = await serve(site, 0);
  port = server.address().port;
});

after(() => {
  server?.close();
  fs.rmSync(base, { recursive: true, force: true });
});

// One request with the raw request target as written (no client-side
// normalisation): its status, headers and body bytes.
function get(target, headers = {}, { countOnly = false } = {}) {
  return new Promise((resolve, reject) => {
    const socket = net.connect(port, "127.0.0.1");
    const lines = [`GET ${target} HTTP/1.1`, "Host: 127.0.0.1", "Connection: close"];
    for (const [name, value] of Object.entries(headers)) lines.push(`${name}: ${value}`);
    socket.write(lines.join("\r\n") + "\r\n\r\n");
    const chunks = [];
    let counted = 0;
    socket.on("data", (chunk) => {
      if (countOnly && chunks.length > 0) counted += chunk.length;
      else chunks.push(chunk);
    });
    socket.setTimeout(5000, () => socket.destroy(new Error(`no answer to ${target}`)));
    socket.on("error", reject);
    socket.on("end", () => {
      const raw = Buffer.concat(chunks);
      const split = raw.indexOf("\r\n\r\n");
      const head = raw.subarray(0, split).toString("latin1").split("\r\n");
      const status = Number(head[0].split(" ")[1]);
      const fields = {};
      for (const line of head.slice(1)) {
        const at = line.indexOf(":");
        fields[line.slice(0, at).toLowerCase()] = line.slice(at + 1).trim();
      }
      let body = raw.subarray(split + 4);
      if (countOnly) return resolve({ status, headers: fields, size: body.length + counted });
      if (fields["transfer-encoding"] === "chunked") body = unchunk(body);
      resolve({ status, headers: fields, body });
    });
  });
}

function unchunk(body) {
  const parts = [];
  let at = 0;
  for (;;) {
    const end = body.indexOf("\r\n", at);
    const size = parseInt(body.subarray(at, end).toString(), 16);
    if (!size) return Buffer.concat(parts);
    parts.push(body.subarray(end + 2, end + 2 + size));
    at = end + 2 + size + 2;
  }
}

test("malformed and hostile paths are refused and the server goes on", async () => {
  const cases = [
    ["/%E0%A4%A", 400],
    ["/index.html%00.png", 400],
    ["/..%2fsite-private%2fsecret.txt", 404],
    ["/../site-private/secret.txt", 404],
    ["/%2e%2e/outside.txt", 404],
    ["/link-out.txt", 404],
    ["/fifo.txt", 404],
    ["/sub/../../outside.txt", 404],
    ["/missing.html", 404],
  ];
  for (const [target, status] of cases) {
    const answer = await get(target);
    assert.equal(answer.status, status, target);
    assert.doesNotMatch(answer.body.toString("latin1"), /secret|outside/, target);
  }
  const home = await get("/");
  assert.equal(home.status, 200);
  assert.match(home.body.toString(), /home/);
});

test("files inside the site are served, with a symlink that stays inside", async () => {
  for (const [target, text] of [["/sub/", "sub"], ["/sub/index.html", "sub"], ["/link-in.html", "home"]]) {
    const answer = await get(target);
    assert.equal(answer.status, 200, target);
    assert.match(answer.body.toString(), new RegExp(text), target);
  }
});

test("every answer says nosniff and can be revalidated", async () => {
  const first = await get("/page.js");
  assert.equal(first.headers["x-content-type-options"], "nosniff");
  assert.equal(first.headers["content-type"], "text/javascript; charset=utf-8");
  assert.ok(first.headers.etag);
  assert.ok(first.headers["last-modified"]);
  assert.equal((await get("/page.js", { "If-None-Match": first.headers.etag })).status, 304);
  assert.equal((await get("/page.js", { "If-Modified-Since": first.headers["last-modified"] })).status, 304);
  assert.equal((await get("/page.js", { "If-None-Match": '"other"' })).status, 200);
  assert.equal((await get("/nothing")).headers["x-content-type-options"], "nosniff");
});

test("text and wasm are gzipped when accepted; other files and other clients get the bytes", async () => {
  const js = fs.readFileSync(path.join(site, "page.js"));
  const wasm = fs.readFileSync(path.join(site, "big.wasm"));
  const gzipped = await get("/page.js", { "Accept-Encoding": "gzip, deflate" });
  assert.equal(gzipped.headers["content-encoding"], "gzip");
  assert.ok(zlib.gunzipSync(gzipped.body).equals(js));
  const wasmGzipped = await get("/big.wasm", { "Accept-Encoding": "gzip" });
  assert.equal(wasmGzipped.headers["content-type"], "application/wasm");
  assert.ok(zlib.gunzipSync(wasmGzipped.body).equals(wasm));
  assert.ok(wasmGzipped.body.length < wasm.length / 10);
  const plainWasm = await get("/big.wasm");
  assert.equal(plainWasm.headers["content-encoding"], undefined);
  assert.equal(Number(plainWasm.headers["content-length"]), wasm.length);
  assert.ok(plainWasm.body.equals(wasm));
  const png = await get("/picture.png", { "Accept-Encoding": "gzip" });
  assert.equal(png.headers["content-encoding"], undefined);
});

test("many clients fetching a large file at once do not hold it in memory", async () => {
  // 3 MB to each of 30 clients that count the bytes and drop them: 90 MB
  // held at once if each answer were read whole first.
  global.gc?.();
  const before = process.memoryUsage().rss;
  let peak = before;
  const sampler = setInterval(() => (peak = Math.max(peak, process.memoryUsage().rss)), 5);
  const answers = await Promise.all(Array.from({ length: 30 }, () => get("/big.wasm", {}, { countOnly: true })));
  clearInterval(sampler);
  for (const answer of answers) assert.ok(answer.size >= 3 << 20);
  assert.ok(peak - before < 45 * (1 << 20), `grew by ${(peak - before) >> 20} MB`);
});

test("a busy port given with --port is one line and exit code 1", async () => {
  const script = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../serve.mjs");
  const run = (args) => new Promise((resolve) => {
    const child = spawn(process.execPath, [script, site, ...args]);
    let out = "";
    let err = "";
    child.stdout.on("data", (d) => {
      out += d;
      if (out.includes("serving")) child.kill();
    });
    child.stderr.on("data", (d) => (err += d));
    const timer = setTimeout(() => child.kill(), 5000);
    child.on("exit", (code) => {
      clearTimeout(timer);
      resolve({ code, out, err });
    });
  });
  const busy = await run(["--port", String(port)]);
  assert.equal(busy.code, 1);
  assert.equal(busy.err.trim().split("\n").length, 1, busy.err);
  assert.match(busy.err, new RegExp(`port ${port} is busy`));
});
