// The game open in several tabs of one browser: the tabs share the saved
// games in the browser's storage, and none of them loses another's.
"use strict";
const {test, before, after} = require("node:test");
const assert = require("node:assert/strict");
const {site, MAIN_EXIT_ICON, SAVE_ICON, LOAD_ICON, QUEST_YES, INTRO, startServer, launch, openPage,
       readGameFile, trace, waitForTrace, clickGame, newGame, notDouble} = require("./support");

// A second player, told apart from Иван when a game is loaded.
const NINA = [["Н", "KeyY"], ["и", "KeyB"], ["н", "KeyY"], ["а", "KeyF"]];

let server, browser, base;

before(async () => {
  ({base, server} = await startServer([site]));
  browser = await launch();
});

after(async () => {
  if (browser) await browser.close();
  if (server) process.kill(server.pid, "SIGTERM");
});

// The exit menu opened from the street (or the menu already open).
async function exitMenu(page) {
  await page.bringToFront();
  const since = (await trace(page)).length;
  await clickGame(page, MAIN_EXIT_ICON);
  await waitForTrace(page, "open Выход", 15000, since);
  await notDouble();
}

// From the exit menu: the number asked for and typed, Enter not yet pressed.
async function askSave(page, number) {
  await page.bringToFront();
  const since = (await trace(page)).length;
  await clickGame(page, SAVE_ICON);
  await waitForTrace(page, "Номер записываемой игры", 15000, since);
  await page.keyboard.type(number);
  return since;
}

// Enter pressed on the number; waits for the game's word that it is saved
// and for the page to have stored it, then closes the message.
async function confirmSave(page, since) {
  await page.bringToFront();
  await page.keyboard.press("Enter");
  await waitForTrace(page, "Игра записана успешно", 15000, since);
  await page.waitForFunction(() => !Module.torvSaving, {timeout: 5000, polling: 50});
  await page.keyboard.press("Escape");
  await notDouble();
}

// From the exit menu: a game loaded by its number; waits for the loaded
// player's name on the status screen that follows.
async function loadFromMenu(page, number, who) {
  await page.bringToFront();
  const since = (await trace(page)).length;
  await clickGame(page, LOAD_ICON);
  await waitForTrace(page, "Текущая игра будет потеряна", 15000, since);
  await notDouble();
  await clickGame(page, QUEST_YES);
  await waitForTrace(page, "Номер загружаемой игры", 15000, since);
  await page.keyboard.type(number);
  await page.keyboard.press("Enter");
  await waitForTrace(page, "Игра восстановлена успешно", 15000, since);
  await page.keyboard.press("Escape");
  await waitForTrace(page, who, 15000, since);
}

// A page started on a saved game (the address's argument); waits for its
// player's name.
async function startOn(page, number, who) {
  await page.goto(base + `index.html?${number}&/TRACE=trace.txt`);
  await page.waitForFunction(() => Module.torvFirstFrame > 0, {polling: 50});
  await clickGame(page, INTRO);
  await page.keyboard.press("Escape");  // the message of the game read; the status screen follows
  const t = await waitForTrace(page, who);
  assert.ok(!t.includes("Ваше имя"), "a new game was started instead of the saved one");
}

test("games saved in two tabs open at once are both kept, and each tab loads the other's", async () => {
  const ctx = await browser.createBrowserContext();
  const b = await openPage(ctx);
  await newGame(b, {street: true, name: NINA});
  const a = await openPage(ctx);  // opened after b had read the saved games
  await newGame(a, {street: true});
  await exitMenu(a);
  await confirmSave(a, await askSave(a, "1"));
  await exitMenu(b);
  await confirmSave(b, await askSave(b, "2"));
  await loadFromMenu(b, "1", "Иван");

  const c = await openPage(ctx);
  await startOn(c, "2", "Нина");
  await exitMenu(c);
  await loadFromMenu(c, "1", "Иван");
  await ctx.close();
});

test("two tabs saving one number at once leave one of their two games, whole, for every tab", async () => {
  const ctx = await browser.createBrowserContext();
  const a = await openPage(ctx), b = await openPage(ctx);
  await a.bringToFront();
  await newGame(a, {street: true});
  await b.bringToFront();
  await newGame(b, {street: true, name: NINA});
  for (const p of [a, b]) await exitMenu(p);
  const since = [await askSave(a, "5"), await askSave(b, "5")];
  await Promise.all([confirmSave(a, since[0]), confirmSave(b, since[1])]);
  const games = [await readGameFile(a, "SAVE/5.bis"), await readGameFile(b, "SAVE/5.bis")];
  assert.notDeepEqual(games[0], games[1]);

  const c = await openPage(ctx);
  await c.goto(base + "index.html?/TRACE=trace.txt");
  await c.waitForFunction(() => Module.torvFirstFrame > 0, {polling: 50});
  const kept = await readGameFile(c, "SAVE/5.bis");
  const winner = games.findIndex((g) => g.equals(kept));
  assert.ok(winner >= 0, "the game kept is neither tab's");
  // The tab whose game was replaced loads the one kept.
  const other = [a, b][1 - winner];
  await loadFromMenu(other, "5", winner === 0 ? "Иван" : "Нина");
  assert.deepEqual(await readGameFile(other, "SAVE/5.bis"), kept);
  await ctx.close();
});
