// The browser build played in real headless Chromium, as a visitor's browser
// plays it: served from 127.0.0.1, driven by clicks and keys, checked by what
// the game drew (its /TRACE record, read from the page's file system), what
// it wrote, and what the page shows.
//
//     TORV_WEB_SITE=build-web/site TORV_NATIVE_BUILD=build TORV_SCRATCH=build-web/scratch \
//         NODE_PATH=build-web/npm/node_modules node --test web/tests/
"use strict";
const {test, before, after} = require("node:test");
const assert = require("node:assert/strict");
const {execFileSync} = require("node:child_process");
const fs = require("node:fs");
const path = require("node:path");
const {root, site, INTRO, SOUND_ICON, startServer, launch, openPage, readGameFile, trace, waitForTrace, clickGame,
       newGame, saveFromStreet, startOnSaved} = require("./support");

const native = path.resolve(process.env.TORV_NATIVE_BUILD || path.join(root, "build"));
const scratch = path.resolve(process.env.TORV_SCRATCH || path.join(root, "build-web/scratch"));
const fixtures = path.join(scratch, "fixtures");  // served beside the site

let server, browser, base;

// The game directory of the native build, copied: the trader's script of
// /R=3, the native game's final report from it, and a native screenshot of
// the greeting.
function nativeFixtures() {
  fs.rmSync(scratch, {recursive: true, force: true});
  const game = path.join(scratch, "native");
  fs.cpSync(path.join(native, "game"), game, {recursive: true});
  fs.mkdirSync(fixtures, {recursive: true});
  execFileSync(path.join(native, "tools/tradeplay/tradeplay"),
               ["3", path.join(fixtures, "trade.play"), `--game-dir=${game}`]);
  const t0 = process.hrtime.bigint();
  runNative(game, ["/NOVIDEO", `/PLAY=${path.join(fixtures, "trade.play")}`, "/R=3"]);
  const nativeMs = Number(process.hrtime.bigint() - t0) / 1e6;
  fs.copyFileSync(path.join(game, "final.txt"), path.join(fixtures, "final.txt"));
  // The intro clicked, Иван typed (CP866) and confirmed, a screenshot.
  const greet = ["X Y Event Pause Key", "320 175 513 0", "320 175 514 0",
                 ...[136, 162, 160, 173].map((c) => `-1 -1 768 0 ${c}`), "-1 -1 768 0 7181", "-1 -1 1000 0"];
  fs.writeFileSync(path.join(game, "greet.play"), greet.join("\n") + "\n");
  runNative(game, ["/NOVIDEO", "/PLAY=greet.play", "/R=3"]);
  fs.copyFileSync(path.join(game, "screen001.png"), path.join(fixtures, "greeting.png"));
  return nativeMs;
}

function runNative(game, args) {
  try {
    execFileSync("./torv", args, {cwd: game, stdio: "ignore"});
  } catch (e) {
    if (e.status !== 3) throw e;  // 3: the script is used up
  }
}

let nativeMs;

before(async () => {
  nativeMs = nativeFixtures();
  ({base, server} = await startServer([site, fixtures]));
  assert.match(base, /^http:\/\/127\.0\.0\.1:\d+\/$/);
  browser = await launch();
});

after(async () => {
  if (browser) await browser.close();
  if (server) process.kill(server.pid, "SIGTERM");
});

// Clicks a download link of the page; resolves to the file's bytes as they
// land in the folder.
async function download(browserCtx, page, selector, folder) {
  const cdp = await browser.target().createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", {behavior: "allow", downloadPath: folder, browserContextId: browserCtx.id});
  const name = await page.$eval(selector, (a) => a.download);
  const file = path.join(folder, name);
  fs.rmSync(file, {force: true});
  await page.click(selector);
  for (const end = Date.now() + 10000; !fs.existsSync(file); await new Promise((r) => setTimeout(r, 50)))
    if (Date.now() > end) assert.fail(`${name} was not downloaded`);
  await cdp.detach();
  return {name, bytes: fs.readFileSync(file)};
}

test("the traded game replayed in the page writes the native final report byte for byte, offered and kept in CP866 and UTF-8", async () => {
  const ctx = await browser.createBrowserContext();
  const page = await openPage(ctx, {files: ["trade.play"]});
  const expected = fs.readFileSync(path.join(fixtures, "final.txt"));
  await page.goto(base + "index.html?/R=3&/PLAY=trade.play");
  await page.waitForFunction((n) => {
    try { return Module.FS.stat("/game/final.txt").size >= n; } catch (e) { return false; }
  }, {timeout: 120000, polling: 20}, expected.length);
  const ms = await page.evaluate(() => performance.now());
  assert.deepEqual(await readGameFile(page, "final.txt"), expected);
  console.log(`traded game: page ${ms.toFixed(0)} ms from the address to the final report ` +
              `(real clock), native headless ${nativeMs.toFixed(0)} ms`);

  // Offered as it is written: the game's bytes, and the UTF-8 copy the
  // desktop launcher makes (no carriage returns).
  const utf8 = execFileSync("sh", ["-c", "tr -d '\\r' | iconv -f CP866 -t UTF-8"], {input: expected});
  const folder = path.join(scratch, "downloads");
  fs.mkdirSync(folder, {recursive: true});
  await page.waitForSelector("#written a", {visible: true});
  assert.deepEqual(await download(ctx, page, "#written a:nth-of-type(2)", folder), {name: "final.txt", bytes: expected});
  assert.deepEqual(await download(ctx, page, "#written a:nth-of-type(1)", folder), {name: "final.utf8.txt", bytes: utf8});

  // Kept beside the saved games: listed by the reports button after the
  // page is gone.
  await page.goto(base + "index.html?/R=3");
  await page.waitForSelector("#reports.kept", {visible: true});
  await page.click("#reports");
  await page.waitForSelector("#reportList", {visible: true});
  assert.equal(await page.$eval("#reportList td", (td) => td.textContent), "final.txt");
  assert.deepEqual(await download(ctx, page, "#reportList tr:first-child a:nth-of-type(1)", folder),
                   {name: "final.utf8.txt", bytes: utf8});
  await page.keyboard.press("Escape");
  await page.waitForSelector("#reportList", {hidden: true});
  await ctx.close();
});

test("a file the game opens before its package has come waits for it", async () => {
  const ctx = await browser.createBrowserContext();
  const page = await openPage(ctx, {files: ["trade.play"]});
  // The rest of the data held back 3 s: headless, the game is past its
  // intro long before, and opens the street's icons and pictures from it.
  const held = 3000;
  await page.setRequestInterception(true);
  page.on("request", (r) => {
    if (/torvel-rest\./.test(r.url())) setTimeout(() => r.continue(), held);
    else r.continue();
  });
  await page.goto(base + "index.html?/R=3&/NOVIDEO&/PLAY=trade.play");
  await page.waitForFunction(() => Module.torvEnded > 0, {timeout: 120000});
  const {started, ended} = await page.evaluate(() => ({started: Module.torvStarted, ended: Module.torvEnded}));
  assert.ok(ended - started > held / 2, `the game ended ${(ended - started).toFixed(0)} ms after its start`);
  assert.deepEqual(await readGameFile(page, "final.txt"), fs.readFileSync(path.join(fixtures, "final.txt")));
  await ctx.close();
});

test("a click and typed Cyrillic reach the game, and the page shows what the native game shows", async () => {
  const ctx = await browser.createBrowserContext();
  const page = await openPage(ctx);
  await newGame(page);

  // The picture: the canvas fills the 640 x 480 viewport, each of the 350
  // rows of the game about 1.37 rows of the page. The cursor (bottom right)
  // is left out: screenshots have none.
  await page.mouse.move(639, 479);
  await new Promise((r) => setTimeout(r, 300));
  const shot = (await page.screenshot({encoding: "base64"}));
  const diff = await page.evaluate(async (shotB64) => {
    const load = (src) => new Promise((res, rej) => { const i = new Image(); i.onload = () => res(i); i.onerror = rej; i.src = src; });
    const pixels = (img) => {
      const c = document.createElement("canvas");
      c.width = img.width; c.height = img.height;
      const g = c.getContext("2d");
      g.drawImage(img, 0, 0);
      return g.getImageData(0, 0, img.width, img.height);
    };
    const a = pixels(await load("data:image/png;base64," + shotB64));
    const b = pixels(await load("/greeting.png"));
    if (a.width !== 640 || a.height !== 480 || b.width !== 640 || b.height !== 350) return {size: [a.width, a.height, b.width, b.height]};
    let differ = 0, compared = 0;
    for (let y = 0; y < 350; ++y) {
      const py = Math.min(479, Math.ceil(y * 480 / 350 - 0.5));
      for (let x = 0; x < 640; ++x) {
        if (x >= 600 && y >= 310) continue;
        ++compared;
        const i = (py * 640 + x) * 4, j = (y * 640 + x) * 4;
        if (a.data[i] !== b.data[j] || a.data[i + 1] !== b.data[j + 1] || a.data[i + 2] !== b.data[j + 2]) ++differ;
      }
    }
    return {differ, compared};
  }, shot);
  assert.equal(diff.size, undefined, `sizes ${diff.size}`);
  assert.ok(diff.differ <= diff.compared / 1000, `${diff.differ} of ${diff.compared} pixels differ from the native screenshot`);
  await ctx.close();
});

test("on a phone-sized page a tap is a click and the on-screen keyboard types", async () => {
  const ctx = await browser.createBrowserContext();
  const page = await openPage(ctx, {viewport: {width: 390, height: 844, isMobile: true, hasTouch: true}});
  await page.goto(base + "index.html?/R=3&/TRACE=trace.txt");
  await page.waitForFunction(() => Module.torvFirstFrame > 0);
  const r = await page.$eval("#screen", (c) => { const b = c.getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; });
  assert.ok(Math.abs(r[2] / r[3] - 4 / 3) < 0.01 && r[2] <= 390, `the picture lies at ${r}`);
  await page.touchscreen.tap(r[0] + r[2] / 2, r[1] + r[3] / 2);
  await waitForTrace(page, "Ваше имя");
  // The keyboard button, then what such a keyboard sends: text with no key
  // named, and an Enter without a code.
  const keys = await page.$eval("#keys", (b) => { const x = b.getBoundingClientRect(); return [x.left + x.width / 2, x.top + x.height / 2]; });
  await page.touchscreen.tap(keys[0], keys[1]);
  const cdp = await page.createCDPSession();
  await cdp.send("Input.insertText", {text: "Иван"});
  await cdp.send("Input.dispatchKeyEvent", {type: "keyDown", key: "Enter", code: "", windowsVirtualKeyCode: 13});
  await cdp.send("Input.dispatchKeyEvent", {type: "keyUp", key: "Enter", code: "", windowsVirtualKeyCode: 13});
  await waitForTrace(page, "Поздравляем Вас, Иван");
  await ctx.close();
});

test("a game saved in the page is there after a reload and loads", async () => {
  const ctx = await browser.createBrowserContext();
  const page = await openPage(ctx);
  await newGame(page, {street: true});
  const saved = await saveFromStreet(page, "7");
  assert.ok(saved && saved.length > 100, "SAVE/7.bis was not written");
  await startOnSaved(page, "7", saved);
  await ctx.close();
});

test("the speaker's tone is a square wave of its pitch", async () => {
  const ctx = await browser.createBrowserContext();
  const page = await openPage(ctx);
  await newGame(page, {street: true});
  // A game starts without sound; the sound icon switches it on with a beep
  // at 800 Hz.
  assert.equal(await page.evaluate(() => Module.torvAudio), undefined);
  await clickGame(page, SOUND_ICON);
  await waitForTrace(page, "Звук включен");
  const tone = await page.evaluate(() => {
    const a = Module.torvAudio;
    return a ? {type: a.osc.type, hz: a.osc.frequency.value, gain: a.gain.gain.value} : null;
  });
  assert.deepEqual(tone, {type: "square", hz: 800, gain: 0});  // and silent again
  await ctx.close();
});

test("the demo page plays its recorded demo", async () => {
  const ctx = await browser.createBrowserContext();
  const page = await openPage(ctx);
  await page.goto(base + "demo.html?/TRACE=trace.txt");
  await waitForTrace(page, "open Банк", 60000);
  await ctx.close();
});

test("the page of /L=EN plays in English, saves and loads the game of a Latin name, keeps the language for the next visit, and its link goes back to Russian", async () => {
  const ctx = await browser.createBrowserContext();
  const page = await openPage(ctx);
  const prompt = async (address, text) => {
    await page.goto(base + address);
    await page.waitForFunction(() => Module.torvFirstFrame > 0);
    await clickGame(page, INTRO);
    await waitForTrace(page, text);
  };
  await prompt("index.html?/L=EN&/R=3&/TRACE=trace.txt", "Your name");
  assert.equal(await page.$eval("html", (h) => h.lang), "en");
  await page.keyboard.type("Ivan");
  await page.keyboard.press("Enter");
  await waitForTrace(page, ", Ivan");  // greeted by the name typed in Latin letters

  // The English game saved from the street and loaded by a page started on
  // it: the player of the Latin name found again, and nothing of it drawn in
  // Cyrillic letters.
  await page.keyboard.press("Escape");
  await waitForTrace(page, "close \n");
  const saved = await saveFromStreet(page, "7", "EN");
  assert.ok(saved && saved.length > 100, "SAVE/7.bis was not written");
  await startOnSaved(page, "7", saved, "Ivan", "EN");
  assert.doesNotMatch(await trace(page), /[\u0400-\u04FF]/);

  // The address names no language: the one kept is played.
  await prompt("index.html?/R=3&/TRACE=trace.txt", "Your name");
  assert.equal(await page.$eval("#language", (a) => a.textContent), "Русский");
  await Promise.all([page.waitForNavigation(), page.click("#language")]);
  assert.match(page.url(), /\?%2FR%3D3&%2FTRACE%3Dtrace\.txt&%2FL%3DRU$/);
  await page.waitForFunction(() => Module.torvFirstFrame > 0);
  await clickGame(page, INTRO);
  await waitForTrace(page, "Ваше имя");
  assert.equal(await page.evaluate(() => localStorage.getItem("torvel-language")), "RU");
  assert.equal(await page.$eval("#language", (a) => a.textContent), "English");

  // The demo's page plays in the language kept too.
  await page.evaluate(() => localStorage.setItem("torvel-language", "EN"));
  await page.goto(base + "demo.html?/TRACE=trace.txt");
  await waitForTrace(page, "open ");
  assert.deepEqual(await page.evaluate(() => Module.arguments), ["/TRACE=trace.txt", "/L=EN"]);
  assert.equal(await page.$eval("#language", (a) => a.textContent), "Русский");
  await ctx.close();
});
