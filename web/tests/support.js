// What the browser tests share: the test server, headless Chromium, pages of
// the game and the ways a player's clicks and keys reach it, and the game's
// /TRACE record read from the page's file system.
"use strict";
const assert = require("node:assert/strict");
const {spawn} = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");

const root = path.resolve(__dirname, "../..");
const site = path.resolve(process.env.TORV_WEB_SITE || path.join(root, "build-web/site"));

// Game points (640 x 350) the tests click: the intro picture, the street's
// exit-menu icon, the exit menu's "save" and "load" icons, the usual
// question's "yes", the street's sound icon.
const INTRO = [320, 175];
const MAIN_EXIT_ICON = [24 + 43 * 11, 25];
const SAVE_ICON = [120 + 24, 100 + 25];
const LOAD_ICON = [120 + 24 + 43, 100 + 25];
const QUEST_YES = [150 + 83, 150 + 68];
const SOUND_ICON = [24 + 43 * 4, 25];
// The keys of the Russian layout that type a name.
// What the saving and loading helpers wait for in each language the page
// plays, and the key that chooses it.
const WORDS = {
  RU: {key: "", prompt: "Ваше имя", exit: "open Выход", number: "Номер записываемой игры", saved: "Игра записана успешно"},
  EN: {key: "&/L=EN", prompt: "Your name", exit: "open Exit", number: "Number of the game to save", saved: "The game is saved"},
};
const NAME = [["И", "KeyB"], ["в", "KeyD"], ["а", "KeyF"], ["н", "KeyY"]];

let base;

// web/serve.js on the folders, files looked up in each in turn; resolves to
// the address and the server's process.
function startServer(folders, {args = []} = {}) {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [path.join(root, "web/serve.js"), ...folders, ...args],
                         {stdio: ["ignore", "pipe", "inherit"]});
    server.on("error", reject);
    server.on("exit", (code) => reject(new Error(`the server ended with ${code}`)));
    server.stdout.once("data", (d) => {
      base = String(d).split("\n")[0].trim();
      resolve({base, server});
    });
  });
}

async function launch() {
  const puppeteer = require("puppeteer-core");
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--force-color-profile=srgb", "--autoplay-policy=no-user-gesture-required",
                // Pages in other tabs play on as the one in front.
                "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
                "--disable-backgrounding-occluded-windows"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return puppeteer.launch({
    executablePath: process.env.TORV_CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args,
    userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), "torv-chromium-")),
  });
}

// A page of the browser context, files put into the game's folder before the
// program starts.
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

// Waits until the text is drawn after the first `since` characters of the
// record; resolves to the record.
async function waitForTrace(page, text, timeout = 15000, since = 0) {
  const end = Date.now() + timeout;
  for (;;) {
    const t = await trace(page);
    if (t.indexOf(text, since) >= 0) return t;
    if (Date.now() > end) assert.fail(`"${text}" was never drawn; the record:\n${t.slice(Math.max(since, t.length - 2000))}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// A click at a game point, through the canvas as it lies on the page.
async function clickGame(page, [x, y]) {
  const r = await page.$eval("#screen", (c) => { const b = c.getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; });
  await page.mouse.click(r[0] + (x + 0.5) * r[2] / 640, r[1] + (y + 0.5) * r[3] / 350);
}

// Typed as a Russian keyboard types: key events with their text.
async function typeRussian(page, keys) {
  const cdp = await page.createCDPSession();
  for (const [ch, code] of keys) {
    await cdp.send("Input.dispatchKeyEvent", {type: "keyDown", key: ch, code, text: ch, unmodifiedText: ch});
    await cdp.send("Input.dispatchKeyEvent", {type: "keyUp", key: ch, code});
  }
  await cdp.detach();
}

// From the address to the greeting of a new game of the player named (Иван
// unless told), typed as on a Russian keyboard; with `street`, the greeting
// closed as well.
async function newGame(page, {street = false, name = NAME} = {}) {
  const who = name.map(([ch]) => ch).join("");
  await page.goto(base + "index.html?/R=3&/TRACE=trace.txt");
  await page.waitForFunction(() => Module.torvFirstFrame > 0);  // the intro picture
  await clickGame(page, INTRO);
  await waitForTrace(page, "Ваше имя");
  await typeRussian(page, name);
  await page.keyboard.press("Enter");
  await waitForTrace(page, "Поздравляем Вас, " + who);
  await waitForTrace(page, "Желаем вам успеха");
  if (!street) return;
  await page.keyboard.press("Escape");
  await waitForTrace(page, "close \n");
}

// Clicks closer together than this are a double click.
const notDouble = () => new Promise((r) => setTimeout(r, 500));

// From the street: the game saved under the number by the exit menu, and
// stored by the page; resolves to the saved game's bytes.
async function saveFromStreet(page, number, language = "RU") {
  const w = WORDS[language];
  await clickGame(page, MAIN_EXIT_ICON);
  await waitForTrace(page, w.exit);
  await notDouble();
  await clickGame(page, SAVE_ICON);
  await waitForTrace(page, w.number);
  await page.keyboard.type(number);
  await page.keyboard.press("Enter");
  await waitForTrace(page, w.saved);
  // Written to IndexedDB at once, not only when the page goes away.
  await page.waitForFunction(() => Module.torvSyncs > 0 && !Module.torvSaving, {timeout: 5000});
  return readGameFile(page, `SAVE/${number}.bis`);
}

// A page started on the saved game (the address's argument), which it must
// find as it was saved; waits for its player's name on the status screen.
async function startOnSaved(page, number, saved, who = "Иван", language = "RU") {
  const w = WORDS[language];
  await page.goto(base + `index.html?${number}&/TRACE=trace.txt` + w.key);
  await page.waitForFunction(() => Module.torvFirstFrame > 0);
  assert.deepEqual(await readGameFile(page, `SAVE/${number}.bis`), saved);
  await clickGame(page, INTRO);
  await page.keyboard.press("Escape");  // the message of the game read; the status screen follows
  const t = await waitForTrace(page, who);
  assert.ok(!t.includes(w.prompt), "a new game was started instead of the saved one");
}

// A first visit (no cache, no service worker) over one of DevTools' network
// profiles ("Slow 4G", ...; puppeteer's figures): when the intro was drawn,
// when a click made on it at once was answered with the name prompt, less
// the three seconds the game holds its title picture (a click on it is taken
// when the advert follows), and when the last byte of the files the intro
// needs came in (ms from the address entered), with their count and bytes.
const INTRO_WAIT = 3000;
async function firstVisit(browser, profile) {
  const {PredefinedNetworkConditions} = require("puppeteer-core");
  const ctx = await browser.createBrowserContext();
  const page = await ctx.newPage();
  await page.setCacheEnabled(false);
  if (profile) await page.emulateNetworkConditions(PredefinedNetworkConditions[profile]);
  await page.goto(base + "index.html?/R=3&/TRACE=trace.txt", {waitUntil: "domcontentloaded", timeout: 60000});
  await page.waitForFunction(() => window.Module && Module.torvFirstFrame > 0, {polling: 10, timeout: 60000});
  // The page itself notes when the prompt is drawn, to the millisecond.
  await page.evaluate(() => {
    const look = setInterval(() => {
      let t = "";
      try { t = new TextDecoder().decode(Module.FS.readFile("/game/trace.txt")); } catch (e) {}
      if (t.includes("Ваше имя")) {
        window.torvAnswered = performance.now();
        clearInterval(look);
      }
    }, 5);
  });
  await clickGame(page, INTRO);
  await page.waitForFunction(() => window.torvAnswered > 0, {polling: 20, timeout: 60000});
  const figures = await page.evaluate(() => {
    const first = [Module.torvSite.wasm, Module.torvSite.program]
      .concat(Module.torvSite.packages.filter((p) => p.first).map((p) => p.file));
    const ends = performance.getEntriesByType("resource").filter((e) => first.some((f) => e.name.endsWith("/" + f)));
    return {intro: Module.torvFirstFrame, answered: window.torvAnswered, files: ends.length,
            bytes: ends.reduce((a, e) => a + e.transferSize, 0), lastByte: Math.max(...ends.map((e) => e.responseEnd))};
  });
  await ctx.close();
  return {...figures, click: figures.answered - INTRO_WAIT};
}

module.exports = {
  root, site, INTRO, MAIN_EXIT_ICON, SAVE_ICON, LOAD_ICON, QUEST_YES, SOUND_ICON, NAME,
  startServer, launch, openPage, readGameFile, trace, waitForTrace, clickGame, typeRussian, newGame, notDouble,
  saveFromStreet, startOnSaved, firstVisit,
};
