// What the browser tests share: the test server, headless Chromium, a page
// with files put into the game's folder, the game's /TRACE record read from
// the page's file system, and clicks at game points.
"use strict";
const assert = require("node:assert/strict");
const {spawn} = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const puppeteer = require("puppeteer-core");

const root = path.resolve(__dirname, "../..");
const site = path.resolve(process.env.TORV_WEB_SITE || path.join(root, "build-web/site"));

// Game points (640 x 350) the tests click: the intro picture, the street's
// exit-menu icon, the exit menu's "save" icon, the street's sound icon.
const INTRO = [320, 175];
const MAIN_EXIT_ICON = [24 + 43 * 11, 25];
const SAVE_ICON = [120 + 24, 100 + 25];
const SOUND_ICON = [24 + 43 * 4, 25];

// web/serve.js on the folders, looked up in turn; resolves to the process
// and its address.
function startServer(folders) {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [path.join(root, "web/serve.js"), ...folders],
                         {stdio: ["ignore", "pipe", "inherit"]});
    server.on("error", reject);
    server.stdout.once("data", (d) => resolve({server, base: String(d).split("\n")[0].trim()}));
  });
}

async function launch() {
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--force-color-profile=srgb", "--autoplay-policy=no-user-gesture-required"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return puppeteer.launch({
    executablePath: process.env.TORV_CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args,
    userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), "torv-chromium-")),
  });
}

// A page of its own browser context (its own IndexedDB), files put into the
// game's folder before the program starts.
async function openPage(ctx, {files = [], viewport = {width: 640, height: 480}} = {}) {
  const page = await ctx.newPage();
  page.on("pageerror", (e) => console.log("page error:", e.message));
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument((names) => {
    let m;
    Object.defineProperty(window, "Module", {
      configurable: true,
      get() { return m; },
      set(v) {
        m = v;
        if (v.torvTestHooked || names.length === 0) return;
        v.torvTestHooked = true;
        (v.preRun = v.preRun || []).push(() => {
          v.addRunDependency("test-files");
          Promise.all(names.map((n) => fetch("/" + n).then((r) => r.arrayBuffer()).then((b) => {
            v.FS.mkdirTree("/game");
            v.FS.writeFile("/game/" + n, new Uint8Array(b));
          }))).then(() => v.removeRunDependency("test-files"));
        });
      },
    });
  }, files);
  return page;
}

function readGameFile(page, name) {
  return page.evaluate((n) => {
    try { return Array.from(Module.FS.readFile("/game/" + n)); } catch (e) { return null; }
  }, name).then((bytes) => (bytes ? Buffer.from(bytes) : null));
}

async function trace(page) {
  const b = await readGameFile(page, "trace.txt");
  return b ? b.toString("utf8") : "";
}

async function waitForTrace(page, text, timeout = 15000) {
  const end = Date.now() + timeout;
  for (;;) {
    const t = await trace(page);
    if (t.includes(text)) return t;
    if (Date.now() > end) assert.fail(`"${text}" was never drawn; the record:\n${t.slice(-2000)}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// A click at a game point, through the canvas as it lies on the page.
async function clickGame(page, [x, y]) {
  const r = await page.$eval("#screen", (c) => { const b = c.getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; });
  await page.mouse.click(r[0] + (x + 0.5) * r[2] / 640, r[1] + (y + 0.5) * r[3] / 350);
}

// Clicks closer together than this are a double click.
const notDouble = () => new Promise((r) => setTimeout(r, 500));

module.exports = {site, INTRO, MAIN_EXIT_ICON, SAVE_ICON, SOUND_ICON, startServer, launch, openPage, readGameFile,
                  trace, waitForTrace, clickGame, notDouble};
