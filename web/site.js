#!/usr/bin/env node
// Assembles the browser edition's static site from the linked programs and
// the game's data:
//
//     node web/site.js --programs DIR --data DIR --icon FILE.png --web DIR --out DIR
//
// - The data files go into packages, each fetched whole: what a page's first
//   picture needs, so that it comes before everything else, and the rest,
//   fetched while the player looks at it (a file of the rest the game opens
//   before it is in waits for it).
// - Every file but the pages, the manifest, its icons and the service worker
//   is named by its content (torv.1a2b3c4d5e.wasm): a page asks for exactly
//   the files it was built with, so that a site replaced under a running
//   page, or the service worker's store of two versions, never mixes them.
// - The pages (web/page.html) name everything they will fetch in their head,
//   so that the browser asks for it all as soon as the page's first bytes are
//   in; the site's own map of its packages is in the page.
// - The service worker (web/sw.js) gets the version, which the content of
//   every file of the site makes, and the list of the files with their
//   SHA-256, so that it keeps one whole version.
// - The files a browser takes compressed get a Brotli (.br) and a gzip (.gz)
//   copy beside them, for servers that send precompressed files (web/serve.js
//   does, as nginx's brotli_static and gzip_static do).
"use strict";
const crypto = require("crypto");
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");

// Each edition's page, its program, and the packages its first picture needs
// (the full game's title picture; the demo's advert and its recorded input).
const PAGES = [
  {page: "index.html", program: "torv", first: ["intro"]},
  {page: "demo.html", program: "torv-demo", first: ["intro", "advert"]},
];
// The packages, in the order they are fetched; the last takes every file the
// others do not name.
const PACKAGES = [
  {name: "intro", files: ["TORVEL.MAP", "comm.pcx"]},
  {name: "advert", files: ["rekl.pcx", "DEMO.REC"]},
  // What an English page needs before its first picture: the catalogue and
  // the intro's English pictures (the page takes it first in English).
  {name: "english", files: ["EN/torvel.mo", "EN/comm.pcx", "EN/rekl.pcx"]},
  {name: "rest", files: null},
];
const COMPRESSED = new Set([".html", ".js", ".wasm", ".data", ".webmanifest"]);
const ICONS = [192, 512];

function options(argv) {
  const o = {};
  for (let i = 0; i < argv.length; i += 2) {
    if (!argv[i].startsWith("--") || i + 1 >= argv.length) throw new Error(`unexpected ${argv[i]}`);
    o[argv[i].slice(2)] = argv[i + 1];
  }
  for (const k of ["programs", "data", "icon", "web", "out"]) if (!o[k]) throw new Error(`--${k} is missing`);
  return o;
}

const sha256 = (bytes) => crypto.createHash("sha256").update(bytes).digest("hex");
// A content name: torv.wasm -> torv.<10 hex digits of its SHA-256>.wasm
function named(name, bytes) {
  const ext = path.extname(name);
  return `${name.slice(0, name.length - ext.length)}.${sha256(bytes).slice(0, 10)}${ext}`;
}

// Every file under dir, as paths relative to it with "/", sorted.
function filesUnder(dir, rel = "") {
  const out = [];
  for (const e of fs.readdirSync(path.join(dir, rel), {withFileTypes: true})) {
    const r = rel ? `${rel}/${e.name}` : e.name;
    if (e.isDirectory()) out.push(...filesUnder(dir, r));
    else if (e.isFile()) out.push(r);
  }
  return out.sort();
}

function packages(dataDir) {
  const all = filesUnder(dataDir);
  const taken = new Set();
  return PACKAGES.map((p) => {
    const names = p.files || all.filter((f) => !taken.has(f));
    for (const f of names) {
      if (!all.includes(f)) throw new Error(`${f} is not among the game's files in ${dataDir}`);
      taken.add(f);
    }
    const parts = names.map((f) => fs.readFileSync(path.join(dataDir, f)));
    const bytes = Buffer.concat(parts);
    return {name: p.name, file: named(`torvel-${p.name}.data`, bytes), bytes,
            files: names.map((f, i) => [f, parts[i].length])};
  });
}

// ---- PNG, for the icons: the desktop icon's picture scaled up whole ----

const CRC = Array.from({length: 256}, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xFFFFFFFF;
  for (const b of bytes) c = CRC[(c ^ b) & 255] ^ (c >>> 8);
  return (c ^ 0xFFFFFFFF) >>> 0;
}

// An 8-bit RGB or RGBA PNG, not interlaced: {width, height, rgb (3 bytes a pixel)}.
function readPng(file) {
  const b = fs.readFileSync(file);
  let at = 8, width = 0, height = 0, channels = 0;
  const idat = [];
  while (at < b.length) {
    const len = b.readUInt32BE(at), type = b.toString("latin1", at + 4, at + 8), body = b.subarray(at + 8, at + 8 + len);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = {2: 3, 6: 4}[body[9]];
      if (body[8] !== 8 || !channels || body[12] !== 0) throw new Error(`${file}: not an 8-bit RGB picture`);
    } else if (type === "IDAT") {
      idat.push(body);
    }
    at += 12 + len;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat)), stride = width * channels;
  const rgb = Buffer.alloc(width * height * 3), prev = Buffer.alloc(stride), row = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? row[i - channels] : 0, up = prev[i], c = i >= channels ? prev[i - channels] : 0;
      const p = a + up - c, pa = Math.abs(p - a), pb = Math.abs(p - up), pc = Math.abs(p - c);
      const pred = [0, a, up, (a + up) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? up : c][filter];
      row[i] = (line[i] + pred) & 255;
    }
    for (let x = 0; x < width; ++x) row.copy(rgb, (y * width + x) * 3, x * channels, x * channels + 3);
    row.copy(prev);
  }
  return {width, height, rgb};
}

function writePng(pic) {
  const chunk = (type, body) => {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(body.length, 0);
    head.write(type, 4, "latin1");
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), body])), 0);
    return Buffer.concat([head, body, crc]);
  };
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(pic.width, 0);
  ihdr.writeUInt32BE(pic.height, 4);
  ihdr.set([8, 2, 0, 0, 0], 8);
  const raw = Buffer.alloc((pic.width * 3 + 1) * pic.height);
  for (let y = 0; y < pic.height; ++y) pic.rgb.copy(raw, y * (pic.width * 3 + 1) + 1, y * pic.width * 3, (y + 1) * pic.width * 3);
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk("IHDR", ihdr),
                        chunk("IDAT", zlib.deflateSync(raw, {level: 9})), chunk("IEND", Buffer.alloc(0))]);
}

// The desktop icon draws each pixel of the game's picture as 2 x 2: the
// picture itself, each pixel a whole square of the icon, on the colour of its
// corner.
function icon(source, side) {
  const art = {width: source.width / 2, height: source.height / 2};
  const scale = Math.floor(side / Math.max(art.width, art.height));
  const left = Math.floor((side - art.width * scale) / 2), top = Math.floor((side - art.height * scale) / 2);
  const rgb = Buffer.alloc(side * side * 3);
  for (let y = 0; y < side; ++y) {
    for (let x = 0; x < side; ++x) {
      const ax = Math.floor((x - left) / scale), ay = Math.floor((y - top) / scale);
      const inside = x >= left && y >= top && ax < art.width && ay < art.height;
      const from = inside ? (ay * 2 * source.width + ax * 2) * 3 : 0;
      source.rgb.copy(rgb, (y * side + x) * 3, from, from + 3);
    }
  }
  return writePng({width: side, height: side, rgb});
}

// ---- The site ----

function build(o) {
  const out = {};  // name -> bytes
  const programs = {};
  for (const {program} of PAGES) {
    const wasm = fs.readFileSync(path.join(o.programs, `${program}.wasm`));
    const js = fs.readFileSync(path.join(o.programs, `${program}.js`));
    programs[program] = {wasm: named(`${program}.wasm`, wasm), js: named(`${program}.js`, js)};
    out[programs[program].wasm] = wasm;
    out[programs[program].js] = js;
  }
  const packs = packages(o.data);
  for (const p of packs) out[p.file] = p.bytes;

  const source = readPng(o.icon);
  const icons = ICONS.map((side) => ({src: `icon-${side}.png`, sizes: `${side}x${side}`, type: "image/png"}));
  ICONS.forEach((side, i) => { out[icons[i].src] = icon(source, side); });
  out["torvel.webmanifest"] = Buffer.from(JSON.stringify({
    name: "Торвел", short_name: "Торвел", lang: "ru",
    description: "Игра «Торвел»: оптовая торговля в шести городах",
    start_url: "./index.html", scope: "./", display: "fullscreen", orientation: "landscape",
    background_color: "#000000", theme_color: "#000000", icons,
  }, null, 1) + "\n");

  const template = fs.readFileSync(path.join(o.web, "page.html"), "utf8");
  for (const {page, program, first} of PAGES) {
    const site = {
      program: programs[program].js, wasm: programs[program].wasm,
      packages: packs.map((p) => ({file: p.file, first: first.includes(p.name), files: p.files,
                                   english: p.name === "english"})),
    };
    const preload = [`<link rel="preload" href="${site.wasm}" as="fetch" type="application/wasm" crossorigin>`,
                     ...site.packages.filter((p) => p.first)
                       .map((p) => `<link rel="preload" href="${p.file}" as="fetch" crossorigin>`),
                     `<link rel="preload" href="${site.program}" as="script">`];
    const html = template.replace("@TORV_PRELOAD@", preload.join("\n"))
      .replace("@TORV_SITE@", JSON.stringify(site)).replace("@TORV_PROGRAM@", site.program);
    if (/@TORV_[A-Z]+@/.test(html)) throw new Error(`page.html: ${/@TORV_[A-Z]+@/.exec(html)[0]} is not filled in`);
    out[page] = Buffer.from(html);
  }

  const files = Object.keys(out).sort().map((name) => [name, sha256(out[name])]);
  const version = sha256(JSON.stringify(files)).slice(0, 16);
  const sw = fs.readFileSync(path.join(o.web, "sw.js"), "utf8")
    .replace("@TORV_VERSION@", JSON.stringify(version)).replace("@TORV_FILES@", JSON.stringify(Object.fromEntries(files)));
  out["sw.js"] = Buffer.from(sw);

  // The folder is the site alone: what an earlier build left goes.
  fs.rmSync(o.out, {recursive: true, force: true});
  fs.mkdirSync(o.out, {recursive: true});
  for (const [name, bytes] of Object.entries(out)) {
    fs.writeFileSync(path.join(o.out, name), bytes);
    if (!COMPRESSED.has(path.extname(name))) continue;
    fs.writeFileSync(path.join(o.out, name + ".br"), zlib.brotliCompressSync(bytes, {params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length}}));
    fs.writeFileSync(path.join(o.out, name + ".gz"), zlib.gzipSync(bytes, {level: 9}));
  }
  console.log(`site.js: ${Object.keys(out).length} files, version ${version}`);
}

try {
  build(options(process.argv.slice(2)));
} catch (e) {
  console.error(`site.js: ${e.message}`);
  process.exit(1);
}
