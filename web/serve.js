#!/usr/bin/env node
// Serves the browser build's folder on 127.0.0.1 (never another address):
//
//     node web/serve.js FOLDER [MORE_FOLDERS...] [--port=N]
//
// Files are looked up in each folder in turn. The first line of output is the
// address, "http://127.0.0.1:PORT/"; port 0 (the default) takes a free one.
//
// Only a regular file that lies inside its folder once every link on the way
// is resolved is served: a link in the folder to anything outside it is no
// file. Whatever goes wrong is answered with a status and the server serves
// on: 404 for no such file, 403 for one it may not read, 503 when it has run
// out of descriptors, 500 for any other failure, 405 for a method other than
// GET and HEAD. A download the browser gives up closes its file at once.
//
// A browser that takes Brotli or gzip gets the page, the program and the data
// compressed, as a static host sends them: the copy the build made beside the
// file (NAME.br, NAME.gz, as nginx's brotli_static and gzip_static send them),
// or else the file gzipped as it is sent. Brotli only from such a copy: at
// its best it takes seconds a megabyte, once in the build, not at every
// request. Each answer has an ETag, so that a browser checking whether its
// copy still holds gets a 304 and no file.
"use strict";
const http = require("http");
const fs = require("fs");
const fsp = require("fs/promises");
const path = require("path");
const zlib = require("zlib");
const {pipeline} = require("stream");

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm", ".data": "application/octet-stream",
  ".png": "image/png", ".txt": "text/plain; charset=utf-8",
  ".webmanifest": "application/manifest+json",
};
const compressed = new Set([".html", ".js", ".wasm", ".data", ".txt", ".webmanifest"]);

const args = process.argv.slice(2);
const portArg = args.find((a) => a.startsWith("--port="));
const port = portArg ? Number(portArg.slice(7)) : 0;
let roots;
try {
  roots = args.filter((a) => !a.startsWith("--")).map((r) => fs.realpathSync(path.resolve(r)));
} catch (e) {
  console.error(`serve.js: ${e.message}`);
  process.exit(2);
}
if (roots.length === 0) {
  console.error("usage: serve.js FOLDER [MORE_FOLDERS...] [--port=N]");
  process.exit(2);
}

const inside = (root, file) => file.startsWith(root === "/" ? "/" : root + path.sep);

function statusOf(e) {
  switch (e && e.code) {
    case "ENOENT": case "ENOTDIR": case "ELOOP": case "ENAMETOOLONG": case "EISDIR": return 404;
    case "EACCES": case "EPERM": return 403;
    case "EMFILE": case "ENFILE": return 503;
    default: return 500;
  }
}

// Where the open file really lies: the descriptor's own name on Linux, the
// resolved name elsewhere.
async function realName(handle, file) {
  try {
    return await fsp.readlink(`/proc/self/fd/${handle.fd}`);
  } catch {
    return fsp.realpath(file);
  }
}

// The file a request names, open, with its status; or the status to answer.
async function find(url) {
  let rel;
  try {
    rel = decodeURIComponent(url.split("?")[0]);
  } catch {
    return {status: 400};
  }
  if (rel.includes("\0")) return {status: 400};
  if (rel.endsWith("/")) rel += "index.html";
  let status = 404;
  for (const root of roots) {
    const file = path.join(root, path.normalize("/" + rel));
    let handle;
    try {
      // Non-blocking: a FIFO is opened without waiting for a writer, and refused below.
      handle = await fsp.open(file, fs.constants.O_RDONLY | fs.constants.O_NONBLOCK | fs.constants.O_NOCTTY);
      const stat = await handle.stat();
      if (stat.isFile() && inside(root, await realName(handle, file))) return {handle, stat, file};
      await handle.close();
    } catch (e) {
      if (handle) await handle.close().catch(() => {});
      if (status === 404) status = statusOf(e);
    }
  }
  return {status};
}

// Whether the browser takes the coding (Accept-Encoding: "gzip", "br", "*").
function accepts(header, coding) {
  return String(header || "").split(",").some((part) => {
    const [name, ...params] = part.trim().toLowerCase().split(";").map((s) => s.trim());
    const q = params.find((p) => p.startsWith("q="));
    return (name === coding || name === "*") && !(q && Number(q.slice(2)) === 0);
  });
}

// The compressed copy of the file beside it, open, or nothing.
async function beside(file, ext) {
  let handle;
  try {
    handle = await fsp.open(file + ext, fs.constants.O_RDONLY | fs.constants.O_NONBLOCK | fs.constants.O_NOCTTY);
    const stat = await handle.stat();
    const root = roots.find((r) => inside(r, file));
    if (stat.isFile() && stat.size > 0 && root && inside(root, await realName(handle, file + ext))) return {handle, stat};
  } catch {}
  if (handle) await handle.close().catch(() => {});
  return null;
}

function answer(res, status) {
  if (res.headersSent) return res.destroy();
  const headers = {"Content-Type": "text/plain; charset=utf-8", "Cache-Control": "no-cache"};
  if (status === 503) headers["Retry-After"] = "1";
  res.writeHead(status, headers);
  res.end(`${http.STATUS_CODES[status]}\n`);
}

async function serve(req, res) {
  if (req.method !== "GET" && req.method !== "HEAD") {
    res.setHeader("Allow", "GET, HEAD");
    return answer(res, 405);
  }
  const found = await find(req.url);
  if (!found.handle) return answer(res, found.status);
  let {handle, stat} = found;
  const {file} = found;
  const ext = path.extname(file).toLowerCase();
  const headers = {
    "Content-Type": types[ext] || "application/octet-stream",
    "Cache-Control": "no-cache",
    "X-Content-Type-Options": "nosniff",
  };
  let coding = null, copy = null;
  if (compressed.has(ext) && stat.size > 0) {
    headers["Vary"] = "Accept-Encoding";
    const taken = req.headers["accept-encoding"];
    for (const [name, suffix] of [["br", ".br"], ["gzip", ".gz"]]) {
      if (!accepts(taken, name) || !(copy = await beside(file, suffix))) continue;
      await handle.close();
      ({handle, stat} = copy);
      coding = name;
      break;
    }
    if (!coding && accepts(taken, "gzip")) coding = "gzip";  // gzipped as it goes
  }
  const etag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}${coding ? "-" + coding : ""}${coding && !copy ? "-on-the-fly" : ""}"`;
  headers["ETag"] = etag;
  if (coding) headers["Content-Encoding"] = coding;
  if (!coding || copy) headers["Content-Length"] = stat.size;
  const unchanged = String(req.headers["if-none-match"] || "").split(",").some((t) => t.trim().replace(/^W\//, "") === etag);
  if (unchanged) {
    delete headers["Content-Length"];
    res.writeHead(304, headers);
    res.end();
    return handle.close();
  }
  res.writeHead(200, headers);
  if (req.method === "HEAD" || stat.size === 0) {
    res.end();
    return handle.close();
  }
  // The pipeline closes the file however the download ends: done, failed
  // or given up by the browser. No more than the size told is sent.
  const read = handle.createReadStream({start: 0, end: stat.size - 1, autoClose: true});
  const steps = coding && !copy ? [read, zlib.createGzip(), res] : [read, res];
  pipeline(...steps, () => {});
}

const server = http.createServer((req, res) => {
  serve(req, res).catch((e) => {
    console.error(`serve.js: ${req.url}: ${e.message}`);
    answer(res, statusOf(e));
  });
});
// Out of descriptors, a connection cannot even be taken: it waits or is
// dropped, and the server goes on.
server.on("error", (e) => {
  if (!server.listening) {
    console.error(`serve.js: ${e.message}`);
    process.exit(1);
  }
  console.error(`serve.js: ${e.message}`);
});
server.listen(port, "127.0.0.1", () => {
  console.log(`http://127.0.0.1:${server.address().port}/`);
});
for (const sig of ["SIGINT", "SIGTERM"]) process.on(sig, () => server.close(() => process.exit(0)));
