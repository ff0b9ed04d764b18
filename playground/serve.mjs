// Serves a built playground site on this machine only:
//
//   node serve.mjs DIR [--port N]    (N = 0 picks a free port)
//
// Prints "serving DIR at http://127.0.0.1:PORT/" once it listens. Without
// --port it tries 8080 and the next ports when one is busy; a busy --port is
// one line on standard error and exit code 1.
//
// Only regular files inside DIR are served (after symlinks are resolved),
// streamed from disk, with an ETag and Last-Modified for revalidation and
// gzip for text and WebAssembly when the client accepts it. A malformed
// request gets 400 and the server goes on.
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import { pipeline } from "node:stream";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".txt": "text/plain; charset=utf-8",
  ".png": "image/png",
  ".json": "application/json",
};
const COMPRESSED = new Set([".html", ".js", ".mjs", ".css", ".wasm", ".txt", ".json"]);

// The file a request path names inside "root" (a real path), or an HTTP
// status: 400 for a path that cannot be a file name, 404 for anything that
// is not a regular file inside the root.
async function resolveFile(root, pathname) {
  let decoded;
  try {
    decoded = decodeURIComponent(pathname);
  } catch {
    return 400;
  }
  if (decoded.includes("\0") || !decoded.startsWith("/")) return 400;
  let file = path.join(root, path.normalize(decoded));
  try {
    let stat = await fs.promises.stat(file);
    if (stat.isDirectory()) file = path.join(file, "index.html");
    const real = await fs.promises.realpath(file);
    if (real !== root && !real.startsWith(root + path.sep)) return 404;
    stat = await fs.promises.stat(real);
    if (!stat.isFile()) return 404;
    return { file: real, stat };
  } catch {
    return 404;
  }
}

function plain(response, status, text) {
  response.writeHead(status, { "Content-Type": "text/plain; charset=utf-8", "X-Content-Type-Options": "nosniff" });
  response.end(text + "\n");
}

async function answer(root, request, response) {
  if (request.method !== "GET" && request.method !== "HEAD") return plain(response, 405, "method not allowed");
  let url;
  try {
    url = new URL(request.url, "http://localhost");
  } catch {
    return plain(response, 400, "bad request");
  }
  const found = await resolveFile(root, url.pathname);
  if (found === 400) return plain(response, 400, "bad request");
  if (found === 404) return plain(response, 404, "not found");
  const { file, stat } = found;
  const ext = path.extname(file);
  const etag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
  const headers = {
    "Content-Type": TYPES[ext] ?? "application/octet-stream",
    "Cache-Control": "no-cache",
    "X-Content-Type-Options": "nosniff",
    "ETag": etag,
    "Last-Modified": stat.mtime.toUTCString(),
    "Vary": "Accept-Encoding",
  };
  const since = request.headers["if-modified-since"];
  const unchanged = request.headers["if-none-match"] !== undefined
    ? request.headers["if-none-match"].split(/\s*,\s*/).includes(etag)
    : since !== undefined && Date.parse(since) >= Math.floor(stat.mtimeMs / 1000) * 1000;
  if (unchanged) {
    response.writeHead(304, headers).end();
    return;
  }
  const gzip = COMPRESSED.has(ext) && /\bgzip\b/.test(request.headers["accept-encoding"] ?? "");
  if (gzip) headers["Content-Encoding"] = "gzip";
  else headers["Content-Length"] = stat.size;
  response.writeHead(200, headers);
  if (request.method === "HEAD") {
    response.end();
    return;
  }
  const stages = [fs.createReadStream(file)];
  if (gzip) stages.push(zlib.createGzip({ level: 6 }));
  pipeline(...stages, response, () => {});
}

export function serve(dir, port = 0) {
  const root = fs.realpathSync(path.resolve(dir));
  const server = http.createServer((request, response) => {
    answer(root, request, response).catch(() => {
      if (!response.headersSent) plain(response, 500, "server error");
      else response.destroy();
    });
  });
  server.on("clientError", (error, socket) => {
    if (socket.writable) socket.end("HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n");
    else socket.destroy();
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => {
      server.off("error", reject);
      resolve(server);
    });
  });
}

// Serves on "port", or, when "tryNext" is set and it is busy, on the first
// free one of the next 20.
export async function serveOnFreePort(dir, port, tryNext) {
  for (let candidate = port; ; candidate++) {
    try {
      return await serve(dir, candidate);
    } catch (error) {
      if (error.code !== "EADDRINUSE" || !tryNext || candidate >= port + 20) throw error;
    }
  }
}

if (process.argv[1] && fs.realpathSync(process.argv[1]) === fs.realpathSync(new URL(import.meta.url).pathname)) {
  const dir = process.argv[2];
  const at = process.argv.indexOf("--port");
  const given = at > 0;
  const port = given ? Number(process.argv[at + 1]) : 8080;
  if (!dir || !Number.isInteger(port) || port < 0 || port > 65535) {
    console.error("usage: node serve.mjs DIR [--port N]");
    process.exit(2);
  }
  try {
    const server = await serveOnFreePort(dir, port, !given);
    const chosen = server.address().port;
    if (!given && chosen !== port) console.error(`port ${port} is busy; using ${chosen}`);
    console.log(`serving ${dir} at http://127.0.0.1:${chosen}/`);
  } catch (error) {
    const why = error.code === "EADDRINUSE" ? `port ${port} is busy (choose another with --port N)`
                                            : error.message;
    console.error(`playground: cannot serve on 127.0.0.1:${port}: ${why}`);
    process.exit(1);
  }
}
