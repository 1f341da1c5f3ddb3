#!/usr/bin/env node
// Serves the browser build's folder on 127.0.0.1 (never another address):
//
//     node web/serve.js FOLDER [MORE_FOLDERS...] [--port=N]
//
// Files are looked up in each folder in turn. The first line of output is the
// address, "http://127.0.0.1:PORT/"; port 0 (the default) takes a free one.
"use strict";
const http = require("http");
const fs = require("fs");
const path = require("path");

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm", ".data": "application/octet-stream",
  ".png": "image/png", ".txt": "text/plain; charset=utf-8",
};

const args = process.argv.slice(2);
const portArg = args.find((a) => a.startsWith("--port="));
const port = portArg ? Number(portArg.slice(7)) : 0;
const roots = args.filter((a) => !a.startsWith("--")).map((r) => path.resolve(r));
if (roots.length === 0) {
  console.error("usage: serve.js FOLDER [MORE_FOLDERS...] [--port=N]");
  process.exit(2);
}

function find(urlPath) {
  let rel;
  try {
    rel = decodeURIComponent(urlPath.split("?")[0]);
  } catch {
    return null;
  }
  if (rel.endsWith("/")) rel += "index.html";
  for (const root of roots) {
    const file = path.join(root, path.normalize(rel));
    if (!file.startsWith(root + path.sep)) continue;
    try {
      if (fs.statSync(file).isFile()) return file;
    } catch {}
  }
  return null;
}

const server = http.createServer((req, res) => {
  const file = req.method === "GET" || req.method === "HEAD" ? find(req.url) : null;
  if (!file) {
    res.writeHead(404, {"Content-Type": "text/plain"});
    res.end("not found\n");
    return;
  }
  res.writeHead(200, {
    "Content-Type": types[path.extname(file).toLowerCase()] || "application/octet-stream",
    "Cache-Control": "no-cache",
  });
  if (req.method === "HEAD") return res.end();
  fs.createReadStream(file).pipe(res);
});
server.listen(port, "127.0.0.1", () => {
  console.log(`http://127.0.0.1:${server.address().port}/`);
});
for (const sig of ["SIGINT", "SIGTERM"]) process.on(sig, () => server.close(() => process.exit(0)));
