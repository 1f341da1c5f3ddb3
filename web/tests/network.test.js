// The page on a phone's network: a first visit (no cache, no service worker)
// over DevTools' "Slow 4G" line, the site served compressed by web/serve.js.
// The intro must be drawn within 2.5 s of the address being entered, and a
// click on it answered within 4 s, not counting the three seconds the game
// itself holds its title picture (a click on it is taken when the advert
// follows).
//
// Both figures are mostly the line's: its round trips and its bytes. What the
// machine adds (compiling the program, starting it) only ever adds, so each is
// the best of three loads, which a loaded machine does not push past the bar
// where the page itself is quick enough; the message tells the line's part.
"use strict";
const {test, before, after} = require("node:test");
const assert = require("node:assert/strict");
const {site, INTRO, startServer, launch, clickGame} = require("./support");

const RUNS = 3;
const INTRO_WAIT = 3000;  // the game's own wait on its title picture
let server, browser, base;

before(async () => {
  ({base, server} = await startServer([site]));
  browser = await launch();
});

after(async () => {
  if (browser) await browser.close();
  if (server) process.kill(server.pid, "SIGTERM");
});

// One first visit on the profile: when the intro was drawn, when the name
// prompt answered a click made on it at once, and when the last byte of the
// files the intro needs came in (ms from the address entered).
async function visit(profile) {
  const ctx = await browser.createBrowserContext();
  const page = await ctx.newPage();
  await page.setCacheEnabled(false);
  const {PredefinedNetworkConditions} = require("puppeteer-core");
  await page.emulateNetworkConditions(PredefinedNetworkConditions[profile]);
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

test("on Slow 4G the intro is drawn within 2.5 s and a click on it answered within 4 s", async () => {
  const runs = [];
  for (let i = 0; i < RUNS; ++i) runs.push(await visit("Slow 4G"));
  const best = (k) => Math.min(...runs.map((r) => r[k]));
  const told = runs.map((r) => `intro ${r.intro.toFixed(0)} ms (its ${r.files} files' ${(r.bytes / 1024).toFixed(0)} KB ` +
                                 `in at ${r.lastByte.toFixed(0)} ms), click answered ${r.click.toFixed(0)} ms`).join("; ");
  console.log(`Slow 4G: ${told}`);
  assert.equal(runs[0].files, 3, "the program, its code and the intro's package");
  assert.ok(best("intro") <= 2500, `the intro came late: ${told}`);
  assert.ok(best("click") <= 4000, `the click was answered late: ${told}`);
});
