// The game on a phone's page, held upright and turned: where the picture and
// the buttons stand, a finger's tap on a list's row of 10 CSS pixels that
// buys that row's lot however the finger rolls, the game's arrow taken away
// by a touch and brought back by the mouse, and the demo page that says it
// plays a recording and hands over at a tap.
//
// Screenshots of the page held each way and of the demo page land in
// build-web/phone/.
//
//     TORV_WEB_SITE=build-web/site NODE_PATH=build-web/npm/node_modules node --test web/tests/phone.test.js
"use strict";
const {test, before, after} = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const {root, site, MAIN_EXIT_ICON, startServer, launch, openPage, trace, waitForTrace, newGame, notDouble} =
    require("./support");

// The page's screenshots, beside the scratch folder that browser.test.js
// clears as it starts.
const shots = path.join(path.dirname(path.resolve(process.env.TORV_SCRATCH || path.join(root, "build-web/scratch"))),
                        "phone");
const UPRIGHT = {width: 390, height: 844, isMobile: true, hasTouch: true};
const TURNED = {width: 844, height: 390, isMobile: true, hasTouch: true, isLandscape: true};

// Game points: the street's exchange icon, the exchange's "buy" icon, the
// offers' second row (pixels 181..192) and the usual question's "yes".
const EXCHANGE_ICON = [454, 25];
const BUY_ICON = [24, 70];
const SECOND_ROW = [204, 187];
const YES = [233, 218];

let server, browser, base;

before(async () => {
  ({server, base} = await startServer([site]));
  browser = await launch();
  fs.mkdirSync(shots, {recursive: true});
});

after(async () => {
  if (browser) await browser.close();
  if (server) process.kill(server.pid, "SIGTERM");
});

const box = (page, selector) => page.$eval(selector, (e) => {
  const b = e.getBoundingClientRect();
  return {left: b.left, top: b.top, right: b.right, bottom: b.bottom, shown: getComputedStyle(e).display !== "none"};
});

// A game point on the page.
async function onPage(page, [x, y]) {
  const c = await box(page, "#screen");
  return [c.left + (x + 0.5) * (c.right - c.left) / 640, c.top + (y + 0.5) * (c.bottom - c.top) / 350];
}

// A finger's touch at a game point, as the browser reports one: down, moved
// by (dx, dy) CSS pixels as the finger rolls, and lifted there, all before
// the game looks at its input again.
async function tap(page, point, dx = 0, dy = 0) {
  const [x, y] = await onPage(page, point);
  await page.evaluate((x, y, dx, dy) => {
    const canvas = document.getElementById("screen");
    const touch = (cx, cy) => new Touch({identifier: 1, target: canvas, clientX: cx, clientY: cy, pageX: cx, pageY: cy,
                                         screenX: cx, screenY: cy, radiusX: 12, radiusY: 12});
    const send = (type, t, on) => canvas.dispatchEvent(new TouchEvent(type, {
      touches: on ? [t] : [], targetTouches: on ? [t] : [], changedTouches: [t], bubbles: true, cancelable: true}));
    send("touchstart", touch(x, y), true);
    if (dx || dy) send("touchmove", touch(x + dx, y + dy), true);
    send("touchend", touch(x + dx, y + dy), false);
  }, x, y, dx, dy);
}

for (const [name, viewport] of [["upright", UPRIGHT], ["turned", TURNED]]) {
  test(`on a phone held ${name} the picture takes the page and the buttons stand clear of it`, async () => {
    const ctx = await browser.createBrowserContext();
    const page = await openPage(ctx, {viewport});
    await page.goto(base + "index.html?/R=3&/TRACE=trace.txt");
    await page.waitForFunction(() => Module.torvFirstFrame > 0);
    const c = await box(page, "#screen"), full = await box(page, "#full"), keys = await box(page, "#keys");
    const turn = await box(page, "#turn");
    if (name === "upright") {
      // The whole width, at the top; the buttons under it, the word to turn
      // the phone under them.
      assert.deepEqual([c.left, c.top, c.right], [0, 0, 390]);
      for (const b of [full, keys]) assert.ok(b.shown && b.top >= c.bottom && b.bottom <= 844, JSON.stringify(b));
      assert.ok(turn.shown && turn.top >= full.bottom, JSON.stringify(turn));
    } else {
      // As high as the page, in its middle; the buttons beside it.
      assert.deepEqual([c.top, c.bottom, c.right - c.left], [0, 390, 520]);
      for (const b of [full, keys]) assert.ok(b.shown && b.left >= c.right && b.right <= 844, JSON.stringify(b));
      assert.ok(!turn.shown);
    }
    for (const b of [full, keys]) assert.ok(b.right - b.left >= 44, "a button smaller than a finger");
    await page.screenshot({path: path.join(shots, `${name}.png`)});
    await ctx.close();
  });
}

// The offers' rows are 10 CSS pixels high on the upright phone. A finger
// that touches the second row and rolls 8 pixels down, onto the third, as it
// lifts buys the second row's lot (27340 of the 100000), and the question
// after it is answered by a tap too.
test("a tap on a row of 10 CSS pixels chooses that row however the finger rolls", async () => {
  const ctx = await browser.createBrowserContext();
  const page = await openPage(ctx, {viewport: UPRIGHT});
  await newGame(page, {street: true});
  await tap(page, EXCHANGE_ICON);
  await waitForTrace(page, "open Биржа");
  await notDouble();
  await tap(page, BUY_ICON);
  await waitForTrace(page, "Вы имеете 100000.00");
  await new Promise((r) => setTimeout(r, 1000));  // the offers unrolled
  await tap(page, SECOND_ROW, 0, 8);
  await waitForTrace(page, "Вы покупаете этот лот?");
  await tap(page, YES);
  await waitForTrace(page, "Вы имеете 72660.00");
  await ctx.close();
});

// A 16 x 16 block of the picture at a game point, as the page shows it.
const block = (page, [x, y]) => page.evaluate((x, y) =>
  Array.from(Module.canvas.getContext("2d").getImageData(x - 2, y - 2, 16, 16).data), x, y);

test("a touch takes the game's arrow away and the mouse's next move brings it back", async () => {
  const ctx = await browser.createBrowserContext();
  const page = await openPage(ctx, {viewport: UPRIGHT});
  await newGame(page, {street: true});
  const road = [600, 250];  // the road: a tap there does nothing
  await tap(page, road);
  await new Promise((r) => setTimeout(r, 300));
  const touched = await block(page, road);
  const [x, y] = await onPage(page, road);
  await page.mouse.move(x, y);
  await new Promise((r) => setTimeout(r, 300));
  const moved = await block(page, road);
  assert.notDeepEqual(touched, moved, "the arrow was drawn under the finger, or not again for the mouse");
  // What the finger left is the street itself: the same as the arrow
  // gone elsewhere.
  await page.mouse.move(...(await onPage(page, MAIN_EXIT_ICON)));
  await new Promise((r) => setTimeout(r, 300));
  assert.deepEqual(await block(page, road), touched);
  await ctx.close();
});

// The demo page says over its recording that it is one, and a tap hands the
// game over to the visitor at once (Esc would end it).
test("the demo page says it plays a recording and a tap hands the game over", async () => {
  const ctx = await browser.createBrowserContext();
  const page = await openPage(ctx, {viewport: TURNED});
  await page.goto(base + "demo.html?/TRACE=trace.txt");
  await waitForTrace(page, "Поздравляем Вас, Копилов Р.Д.!", 60000);
  const t = await trace(page);
  assert.ok(t.startsWith("text 124 337 14 Демонстрация - щелчок: играть самому, Esc - выход\n"), t.slice(0, 200));
  await page.screenshot({path: path.join(shots, "demo.png")});
  await tap(page, [320, 300]);
  const handed = await waitForTrace(page, "Запись окончена. Дальше играете Вы сами!", 15000);
  assert.ok(!handed.includes("open Банк"), "the recording played on after the tap");
  await ctx.close();
});
