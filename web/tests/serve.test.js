// The test server of the browser build (web/serve.js), asked over HTTP as a
// browser asks it, with a site folder that holds what a careless or hostile
// folder may: links out of it, a file it may not read, a FIFO, a large file.
// Run as root, the server runs as nobody, so that a file's permissions count.
"use strict";
const {test, before, after} = require("node:test");
const assert = require("node:assert/strict");
const {spawn, execFileSync} = require("node:child_process");
const fs = require("node:fs");
const http = require("node:http");
const os = require("node:os");
const path = require("node:path");
const zlib = require("node:zlib");

const serveJs = path.resolve(__dirname, "../serve.js");
const BIG = 16 << 20;  // more than the sockets between the two ends hold

let scratch, site;
const servers = [];

before(() => {
  scratch = fs.mkdtempSync(path.join(os.tmpdir(), "torv-serve-"));
  fs.chmodSync(scratch, 0o755);
  site = path.join(scratch, "site");
  const outside = path.join(scratch, "outside");
  for (const d of [site, outside, path.join(site, "sub")]) fs.mkdirSync(d, {mode: 0o755});
  fs.writeFileSync(path.join(site, "index.html"), "<!doctype html><title>Торвел</title>\n");
  fs.writeFileSync(path.join(site, "torv.wasm"), Buffer.from("\0asm" + "\x01\0\0\0".repeat(500), "latin1"));
  fs.writeFileSync(path.join(outside, "secret.txt"), "not the site's\n");
  // A package with the build's compressed copies beside it, and a program
  // whose Brotli copy is a link out of the folder.
  const data = Buffer.from("Торвел ".repeat(3000));
  fs.writeFileSync(path.join(site, "game.data"), data);
  fs.writeFileSync(path.join(site, "game.data.br"), zlib.brotliCompressSync(data));
  fs.writeFileSync(path.join(site, "game.data.gz"), zlib.gzipSync(data));
  fs.writeFileSync(path.join(site, "game.js"), "var x = 1;\n".repeat(500));
  fs.writeFileSync(path.join(outside, "game.js.br"), zlib.brotliCompressSync(Buffer.from("alert('not the site')")));
  fs.symlinkSync(path.join(outside, "game.js.br"), path.join(site, "game.js.br"));
  fs.writeFileSync(path.join(site, "unreadable.txt"), "locked\n", {mode: 0});
  fs.chmodSync(path.join(site, "unreadable.txt"), 0);
  fs.writeFileSync(path.join(site, "big.data"), "");
  fs.truncateSync(path.join(site, "big.data"), BIG);
  fs.symlinkSync("index.html", path.join(site, "same.html"));
  fs.symlinkSync("/etc/passwd", path.join(site, "passwd.txt"));
  fs.symlinkSync(path.join(outside, "secret.txt"), path.join(site, "secret.txt"));
  fs.symlinkSync(outside, path.join(site, "out"));
  fs.symlinkSync("../outside/secret.txt", path.join(site, "sub", "up.txt"));
  fs.symlinkSync(path.join(outside, "secret.txt"), path.join(site, "sub", "index.html"));
  execFileSync("mkfifo", [path.join(site, "pipe.txt")]);
});

after(() => {
  for (const s of servers) if (s.exitCode === null) s.kill("SIGTERM");
  fs.rmSync(scratch, {recursive: true, force: true});
});

// The server on the site, with at most `descriptors` open files when told;
// resolves to its address and process.
function serve({descriptors} = {}) {
  const asNobody = process.getuid && process.getuid() === 0
    ? ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"] : [];
  const limit = descriptors ? `ulimit -n ${descriptors} && ` : "";
  const child = spawn("sh", ["-c", `${limit}exec "$@"`, "sh", ...asNobody, process.execPath, serveJs, site],
                      {stdio: ["ignore", "pipe", "pipe"]});
  servers.push(child);
  child.stderr.on("data", () => {});  // what it tells of the failures it answered
  return new Promise((resolve, reject) => {
    child.on("exit", (code) => reject(new Error(`the server ended with ${code}`)));
    child.stdout.once("data", (d) => resolve({base: String(d).split("\n")[0].trim(), child}));
  });
}

// One request on a connection of its own: status, headers and the body.
function get(base, url, {method = "GET", headers = {}} = {}) {
  return new Promise((resolve, reject) => {
    const req = http.request(base + url.replace(/^\//, ""), {method, headers, agent: false}, (res) => {
      const chunks = [];
      res.on("data", (c) => chunks.push(c));
      res.on("end", () => resolve({status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks)}));
      res.on("error", reject);
    });
    req.on("error", reject);
    req.setTimeout(10000, () => req.destroy(new Error(`${url}: no answer in 10 s`)));
    req.end();
  });
}

// A download begun and left unread; `drop()` gives it up.
function startDownload(base, url) {
  return new Promise((resolve) => {
    const req = http.get(base + url.replace(/^\//, ""), {agent: false}, (res) => {
      res.once("data", () => {
        res.pause();
        resolve({status: res.statusCode, drop: () => dropped(req)});
      });
      res.on("error", () => {});
      if (res.statusCode !== 200) resolve({status: res.statusCode, drop: () => dropped(req)});
    });
    req.on("error", (e) => resolve({status: e.code, drop: async () => {}}));
  });
}

function dropped(req) {
  return new Promise((resolve) => {
    if (req.socket && !req.socket.destroyed) req.socket.once("close", resolve);
    else setImmediate(resolve);
    req.destroy();
  });
}

test("the site's files come with their types, gzipped as they go to a browser that takes gzip", async () => {
  const {base} = await serve();
  assert.match(base, /^http:\/\/127\.0\.0\.1:\d+\/$/);
  const wasm = fs.readFileSync(path.join(site, "torv.wasm"));

  const page = await get(base, "/");
  assert.equal(page.status, 200);
  assert.equal(page.headers["content-type"], "text/html; charset=utf-8");
  assert.deepEqual(page.body, fs.readFileSync(path.join(site, "index.html")));

  const plain = await get(base, "/torv.wasm");
  assert.equal(plain.headers["content-type"], "application/wasm");
  assert.equal(plain.headers["content-encoding"], undefined);
  assert.equal(Number(plain.headers["content-length"]), wasm.length);
  assert.deepEqual(plain.body, wasm);

  const packed = await get(base, "/torv.wasm", {headers: {"Accept-Encoding": "gzip, deflate"}});
  assert.equal(packed.headers["content-type"], "application/wasm");
  assert.equal(packed.headers["content-encoding"], "gzip");
  assert.ok(packed.body.length < wasm.length / 4, `${packed.body.length} bytes gzipped of ${wasm.length}`);
  assert.deepEqual(zlib.gunzipSync(packed.body), wasm);
  const refused = await get(base, "/torv.wasm", {headers: {"Accept-Encoding": "gzip;q=0"}});
  assert.equal(refused.headers["content-encoding"], undefined);

  const head = await get(base, "/torv.wasm", {method: "HEAD"});
  assert.equal(head.status, 200);
  assert.equal(Number(head.headers["content-length"]), wasm.length);
  assert.equal(head.body.length, 0);
  assert.equal((await get(base, "/index.html", {method: "POST"})).status, 405);
});

test("a compressed copy the build made is sent to a browser that takes its coding, else the file gzipped as it goes", async () => {
  const {base} = await serve();
  const data = fs.readFileSync(path.join(site, "game.data")), js = fs.readFileSync(path.join(site, "game.js"));
  const decode = {br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync, none: (b) => b};
  const cases = [
    // file, Accept-Encoding, the coding sent, whether it is the copy's (its size told)
    ["/game.data", "gzip, deflate, br, zstd", "br", true],
    ["/game.data", "gzip, deflate", "gzip", true],
    ["/game.data", "br;q=0, gzip", "gzip", true],
    ["/game.data", "identity", "none", true],
    ["/game.js", "gzip, br", "gzip", false],  // its Brotli copy leads out of the folder
    ["/game.js", "br", "none", true],
  ];
  const tags = new Set();
  for (const [url, taken, coding, told] of cases) {
    const r = await get(base, url, {headers: {"Accept-Encoding": taken}});
    const what = `${url} for ${taken}`;
    assert.equal(r.status, 200, what);
    assert.equal(r.headers["content-encoding"], coding === "none" ? undefined : coding, what);
    assert.equal(r.headers["content-length"] !== undefined, told, what);
    if (told) assert.equal(Number(r.headers["content-length"]), r.body.length, what);
    assert.deepEqual(decode[coding](r.body), url === "/game.data" ? data : js, what);
    assert.match(r.headers.vary, /Accept-Encoding/, what);
    tags.add(r.headers.etag);
    // The same answer asked for again with its ETag: unchanged, nothing sent.
    const again = await get(base, url, {headers: {"Accept-Encoding": taken, "If-None-Match": r.headers.etag}});
    assert.equal(again.status, 304, what);
    assert.equal(again.body.length, 0, what);
  }
  assert.equal(tags.size, 5, "each coding of a file has an ETag of its own");
  const changed = await get(base, "/game.data", {headers: {"Accept-Encoding": "br", "If-None-Match": "\"0-0-br\""}});
  assert.equal(changed.status, 200);
});

test("nothing outside the site's folder is served, whatever links lie in it", async () => {
  const {base, child} = await serve();
  const cases = [
    ["/same.html", 200],  // a link to a file of the site
    ["/passwd.txt", 404],  // a link to a file of the machine
    ["/secret.txt", 404],
    ["/out/secret.txt", 404],  // through a link to a folder
    ["/sub/up.txt", 404],  // a relative link up
    ["/sub/", 404],  // a folder's index.html, a link out
    ["/..%2F..%2F..%2Fetc%2Fpasswd", 404],
    ["/%2e%2e/%2e%2e/%2e%2e/etc/passwd", 404],
    ["/pipe.txt", 404],  // a FIFO: no wait for a writer
    ["/sub", 404],
    ["/missing.js", 404],
    ["/%E0%A4%A", 400],
    ["/index.html%00.png", 400],
  ];
  for (const [url, status] of cases) assert.equal((await get(base, url)).status, status, url);
  assert.equal(child.exitCode, null);
});

test("a file the server may not read is answered with 403, and the server serves on", async () => {
  const {base, child} = await serve();
  assert.equal((await get(base, "/unreadable.txt")).status, 403);
  assert.equal((await get(base, "/index.html")).status, 200);
  assert.equal(child.exitCode, null);
});

test("given-up downloads close their files, and running out of descriptors is answered and outlived", async () => {
  const {base, child} = await serve({descriptors: 64});
  // Each download given up as soon as it began: were its file kept open,
  // the descriptors would be gone long before the last.
  for (let i = 0; i < 150; ++i) {
    const d = await startDownload(base, "/big.data");
    assert.equal(d.status, 200, `download ${i}`);
    await d.drop();
  }
  // More downloads at once than there are descriptors: some are refused
  // (503, or the connection dropped), none brings the server down.
  const held = await Promise.all(Array.from({length: 40}, () => startDownload(base, "/big.data")));
  const statuses = held.map((d) => d.status);
  assert.ok(statuses.some((s) => s !== 200), `all of ${statuses.length} began: the limit was not reached`);
  await Promise.all(held.map((d) => d.drop()));
  // And once they are gone, everything is served again, whole.
  const whole = await get(base, "/big.data");
  assert.equal(whole.status, 200);
  assert.equal(whole.body.length, BIG);
  assert.equal((await get(base, "/index.html")).status, 200);
  assert.equal(child.exitCode, null);
});
