// The page on a phone's network: a first visit (no cache, no service worker)
// over DevTools' "Slow 4G" line (1.44 Mbit/s down, 562.5 ms round trip), the
// site served compressed by web/serve.js.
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
const {site, startServer, launch, firstVisit} = require("./support");

const RUNS = 3;
let server, browser;

before(async () => {
  ({server} = await startServer([site]));
  browser = await launch();
});

after(async () => {
  if (browser) await browser.close();
  if (server) process.kill(server.pid, "SIGTERM");
});

test("on Slow 4G the intro is drawn within 2.5 s and a click on it answered within 4 s", async () => {
  const runs = [];
  for (let i = 0; i < RUNS; ++i) runs.push(await firstVisit(browser, "Slow 4G"));
  const best = (k) => Math.min(...runs.map((r) => r[k]));
  const told = runs.map((r) => `intro ${r.intro.toFixed(0)} ms (its ${r.files} files' ${(r.bytes / 1024).toFixed(0)} KB ` +
                                 `in at ${r.lastByte.toFixed(0)} ms), click answered ${r.click.toFixed(0)} ms`).join("; ");
  console.log(`Slow 4G: ${told}`);
  assert.equal(runs[0].files, 3, "the program, its code and the intro's package");
  assert.ok(best("intro") <= 2500, `the intro came late: ${told}`);
  assert.ok(best("click") <= 4000, `the click was answered late: ${told}`);
});
