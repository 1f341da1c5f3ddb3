// Typed text reaches the game in the page whichever way the browser delivers
// it, each character once: a desktop keyboard's key events, a phone's
// on-screen keyboard (key code 229 and the text inserted into the page's
// field), a desktop input method's composition, and a keyboard that sends a
// key event with its character and inserts the text as well. Each way types
// the name (the first entry box) and a saved game's number (an entry box
// after keys that type nothing, Enter and Esc), checked by what the game
// drew in them.
//
//     TORV_WEB_SITE=build-web/site NODE_PATH=build-web/npm/node_modules node --test web/tests/typing.test.js
"use strict";
const {test, before, after} = require("node:test");
const assert = require("node:assert/strict");
const {site, INTRO, MAIN_EXIT_ICON, SAVE_ICON, startServer, launch, openPage, trace, waitForTrace, clickGame,
       notDouble} = require("./support");

const PHONE = {width: 390, height: 844, isMobile: true, hasTouch: true};
// The Russian layout's keys of the name's letters.
const CODES = {"И": "KeyB", "в": "KeyD", "а": "KeyF", "н": "KeyY"};
const codeOf = (ch) => CODES[ch] || "Digit" + ch;

let server, browser, base;

before(async () => {
  ({server, base} = await startServer([site]));
  browser = await launch();
});

after(async () => {
  if (browser) await browser.close();
  if (server) process.kill(server.pid, "SIGTERM");
});

// How each way puts text into the page (cdp: the page's DevTools session).
const ways = {
  // A desktop keyboard: a key event that carries its character.
  keys: async (cdp, text) => {
    for (const ch of text) {
      await cdp.send("Input.dispatchKeyEvent",
                     {type: "keyDown", key: ch, code: codeOf(ch), text: ch, unmodifiedText: ch});
      await cdp.send("Input.dispatchKeyEvent", {type: "keyUp", key: ch, code: codeOf(ch)});
    }
  },
  // An Android keyboard: a key event of code 229 that names no key, and the
  // character inserted into the focused field.
  android: async (cdp, text) => {
    for (const ch of text) {
      const unnamed = {key: "Unidentified", code: "", windowsVirtualKeyCode: 229};
      await cdp.send("Input.dispatchKeyEvent", {type: "keyDown", ...unnamed});
      await cdp.send("Input.insertText", {text: ch});
      await cdp.send("Input.dispatchKeyEvent", {type: "keyUp", ...unnamed});
    }
  },
  // A desktop input method: each key it takes (code 229, "Process") grows
  // the composition, and the whole is committed at the end.
  composed: async (cdp, text) => {
    const chars = Array.from(text);
    for (let i = 1; i <= chars.length; ++i) {
      const taken = {key: "Process", code: codeOf(chars[i - 1]), windowsVirtualKeyCode: 229};
      await cdp.send("Input.dispatchKeyEvent", {type: "keyDown", ...taken});
      await cdp.send("Input.imeSetComposition",
                     {text: chars.slice(0, i).join(""), selectionStart: i, selectionEnd: i});
      await cdp.send("Input.dispatchKeyEvent", {type: "keyUp", ...taken});
    }
    await cdp.send("Input.insertText", {text});
  },
  // A keyboard that sends the key with its character and no code, and puts
  // the character into the field as well.
  both: async (cdp, text) => {
    for (const ch of text) {
      await cdp.send("Input.dispatchKeyEvent",
                     {type: "keyDown", key: ch, code: "", text: ch, windowsVirtualKeyCode: ch.charCodeAt(0)});
      await cdp.send("Input.insertText", {text: ch});
      await cdp.send("Input.dispatchKeyEvent", {type: "keyUp", key: ch, code: ""});
    }
  },
};

// A named key, as a phone's keyboard sends it too (no code).
async function key(cdp, name, vk) {
  await cdp.send("Input.dispatchKeyEvent", {type: "keyDown", key: name, code: "", windowsVirtualKeyCode: vk});
  await cdp.send("Input.dispatchKeyEvent", {type: "keyUp", key: name, code: "", windowsVirtualKeyCode: vk});
}

// A click at a game point; on a phone a tap, and the keyboard button then
// opens the on-screen keyboard again.
async function press(page, point, phone) {
  if (!phone) return clickGame(page, point);
  const r = await page.$eval("#screen", (c) => {
    const b = c.getBoundingClientRect();
    return [b.left, b.top, b.width, b.height];
  });
  await page.touchscreen.tap(r[0] + (point[0] + 0.5) * r[2] / 640, r[1] + (point[1] + 0.5) * r[3] / 350);
}
async function keyboard(page) {
  const b = await page.$eval("#keys", (k) => {
    const x = k.getBoundingClientRect();
    return [x.left + x.width / 2, x.top + x.height / 2];
  });
  await page.touchscreen.tap(b[0], b[1]);
}

// What an entry box showed last before it closed: the text before its
// cursor in the last drawing of the box's field.
function lastField(record, box) {
  const lines = record.split("\n");
  const from = lines.lastIndexOf("open " + box);
  const fields = lines.slice(from).filter((l) => /^text \d+ \d+ \d+ .*│$/.test(l));
  assert.ok(from >= 0 && fields.length > 0, `no field of "${box}" was drawn`);
  return fields[fields.length - 1].replace(/^text \d+ \d+ \d+ /, "").replace(/│$/, "");
}

for (const [way, phone] of [["keys", false], ["android", true], ["composed", false], ["both", true]]) {
  test(`typed by ${way}${phone ? " on a phone-sized page" : ""}, the name and a number arrive whole, once`, async () => {
    const ctx = await browser.createBrowserContext();
    const page = await openPage(ctx, phone ? {viewport: PHONE} : {});
    const cdp = await page.createCDPSession();
    // The text typed into the box the click at point opens, and Enter.
    const typeInto = async (point, prompt, text) => {
      await press(page, point, phone);
      await waitForTrace(page, prompt);
      if (phone) await keyboard(page);
      await ways[way](cdp, text);
      await key(cdp, "Enter", 13);
    };
    await page.goto(base + "index.html?/R=3&/TRACE=trace.txt");
    await page.waitForFunction(() => Module.torvFirstFrame > 0);
    await typeInto(INTRO, "Ваше имя", "Иван");
    await waitForTrace(page, "Поздравляем Вас, Иван");
    assert.equal(lastField(await trace(page), "Наберите на клавиатуре"), "Иван");
    await key(cdp, "Escape", 27);
    await waitForTrace(page, "close \n");
    await press(page, MAIN_EXIT_ICON, phone);
    await waitForTrace(page, "open Выход");
    await notDouble();
    await typeInto(SAVE_ICON, "Номер записываемой игры", "17");
    await waitForTrace(page, "Игра записана успешно");
    assert.equal(lastField(await trace(page), "Наберите число на клавиатуре"), "17");
    await ctx.close();
  });
}
