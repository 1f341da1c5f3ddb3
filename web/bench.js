#!/usr/bin/env node
// Measures the browser build beside the native one, each figure the median of
// RUNS runs (default 5):
//
//     NODE_PATH=build-web/npm/node_modules node web/bench.js [RUNS]
//
// - the transfer for the first screen: the page, the program, its code and the
//   intro's data package, as the build's Brotli and gzip copies;
// - the page's load from 127.0.0.1 to its first frame (the intro picture);
// - a first visit over DevTools' "Fast 4G", "Slow 4G" and "Slow 3G" profiles:
//   the intro drawn, and a click on it answered (less the game's own three
//   seconds on its title picture), from the address entered;
// - the whole traded game of /R=3 (tools/tradeplay): headless (/NOVIDEO, the
//   virtual clock) in the page against the native game, from the start of
//   main to its end; and shown, on the real clock, in the page against the
//   native game in a window under Xvfb, from the start to the final report;
// - the CPU of the page waiting on the street for 10 s: its main thread's
//   tasks, and all of Chromium's processes together (and those for an empty
//   page).
"use strict";
const {spawn, execFileSync} = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const puppeteer = require("puppeteer-core");
const support = require("./tests/support");

const root = path.resolve(__dirname, "..");
const site = process.env.TORV_WEB_SITE || path.join(root, "build-web/site");
const build = path.join(root, "build");
const runs = Number(process.argv[2] || 5);
const work = fs.mkdtempSync(path.join(os.tmpdir(), "torv-bench-"));
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (a) => { const s = [...a].sort((x, y) => x - y); return s[Math.floor(s.length / 2)]; };

const game = path.join(work, "game");
fs.cpSync(path.join(build, "game"), game, {recursive: true});
execFileSync(path.join(build, "tools/tradeplay/tradeplay"), ["3", path.join(work, "trade.play"), `--game-dir=${game}`]);
fs.writeFileSync(path.join(work, "empty.html"), "<!doctype html><title>empty</title>\n");
const reportSize = (() => {
  try { execFileSync("./torv", ["/NOVIDEO", "/PLAY=../trade.play", "/R=3"], {cwd: game, stdio: "ignore"}); } catch {}
  return fs.statSync(path.join(game, "final.txt")).size;
})();

// The first screen's files: the page and what its site map names first.
const firstScreen = (() => {
  const page = fs.readFileSync(path.join(site, "index.html"), "utf8");
  const map = JSON.parse(/var site = (\{.*\});/.exec(page)[1]);
  return ["index.html", map.program, map.wasm, ...map.packages.filter((p) => p.first).map((p) => p.file)];
})();
const copySize = (name, ext) => fs.statSync(path.join(site, name + ext)).size;

// The CPU clock ticks of each process: pid -> ticks.
function cpuTicks(pids) {
  const t = new Map();
  for (const pid of pids) {
    try {
      const f = fs.readFileSync(`/proc/${pid}/stat`, "utf8").split(") ")[1].split(" ");
      t.set(pid, Number(f[11]) + Number(f[12]));
    } catch {}
  }
  return t;
}

// The ticks spent between two readings by the processes alive at both.
function ticksBetween(a, b) {
  let n = 0;
  for (const [pid, t] of b) if (a.has(pid)) n += t - a.get(pid);
  return n;
}

function chromiumPids(browserPid) {
  const all = [browserPid];
  for (const d of fs.readdirSync("/proc")) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${d}/stat`, "utf8").split(") ")[1].split(" ");
      if (all.includes(Number(stat[1]))) all.push(Number(d));
    } catch {}
  }
  return all;
}

(async () => {
  const server = spawn(process.execPath, [path.join(root, "web/serve.js"), site, work], {stdio: ["ignore", "pipe", "inherit"]});
  const base = await new Promise((r) => server.stdout.once("data", (d) => r(String(d).split("\n")[0].trim())));
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync"];
  if (process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({executablePath: "/usr/bin/chromium", headless: true, args,
                                          userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), "torv-chromium-"))});
  const page = async (hook) => {
    const ctx = await browser.createBrowserContext();
    const p = await ctx.newPage();
    await p.setViewport({width: 1280, height: 960});
    if (hook) {
      await p.evaluateOnNewDocument(() => {
        let m;
        Object.defineProperty(window, "Module", {configurable: true, get() { return m; }, set(v) {
          m = v;
          if (v.benchHooked) return;
          v.benchHooked = true;
          (v.preRun = v.preRun || []).push(() => {
            v.addRunDependency("bench");
            fetch("/trade.play").then((r) => r.arrayBuffer()).then((b) => {
              v.FS.mkdirTree("/game");
              v.FS.writeFile("/game/trade.play", new Uint8Array(b));
              v.removeRunDependency("bench");
            });
          });
        }});
      });
    }
    return {ctx, p};
  };

  // First visits over the phone profiles.
  const profiles = {};
  {
    const started = await support.startServer([site]);
    const b = await support.launch();
    for (const profile of ["Fast 4G", "Slow 4G", "Slow 3G"]) {
      const visits = [];
      for (let i = 0; i < Math.min(runs, 3); ++i) visits.push(await support.firstVisit(b, profile));
      profiles[profile] = {intro: median(visits.map((v) => v.intro)), click: median(visits.map((v) => v.click))};
    }
    await b.close();
    process.kill(started.server.pid, "SIGTERM");
  }

  const load = [], pageHeadless = [], pageShown = [], nativeHeadless = [], nativeShown = [];
  for (let i = 0; i < runs; ++i) {
    {
      const {ctx, p} = await page(false);
      await p.goto(base + "index.html?/R=3");
      await p.waitForFunction(() => Module.torvFirstFrame > 0, {polling: 5});
      load.push(await p.evaluate(() => Module.torvFirstFrame));
      await ctx.close();
    }
    {
      const {ctx, p} = await page(true);
      await p.goto(base + "index.html?/R=3&/NOVIDEO&/PLAY=trade.play");
      await p.waitForFunction(() => Module.torvEnded > 0, {timeout: 120000});
      pageHeadless.push(await p.evaluate(() => Module.torvEnded - Module.torvStarted));
      await ctx.close();
    }
    {
      const {ctx, p} = await page(true);
      await p.goto(base + "index.html?/R=3&/PLAY=trade.play");
      await p.waitForFunction((n) => { try { return Module.FS.stat("/game/final.txt").size >= n; } catch (e) { return false; } },
                              {timeout: 120000, polling: 5}, reportSize);
      pageShown.push(await p.evaluate(() => performance.now() - Module.torvStarted));
      await ctx.close();
    }
    {
      const t0 = process.hrtime.bigint();
      try { execFileSync("./torv", ["/NOVIDEO", "/PLAY=../trade.play", "/R=3"], {cwd: game, stdio: "ignore"}); } catch {}
      nativeHeadless.push(Number(process.hrtime.bigint() - t0) / 1e6);
    }
    {
      fs.rmSync(path.join(game, "final.txt"), {force: true});
      const t0 = process.hrtime.bigint();
      const x = spawn("xvfb-run", ["-a", "-s", "-screen 0 1280x1024x24", "./torv", "/PLAY=../trade.play", "/R=3"],
                      {cwd: game, stdio: "ignore", detached: true});
      for (;;) {
        let size = 0;
        try { size = fs.statSync(path.join(game, "final.txt")).size; } catch {}
        if (size >= reportSize) break;
        await sleep(5);
      }
      nativeShown.push(Number(process.hrtime.bigint() - t0) / 1e6);
      process.kill(-x.pid, "SIGTERM");
      await new Promise((r) => x.once("exit", r));
    }
  }

  // Waiting on the street: the intro clicked, a name typed, the greeting closed.
  const {ctx, p} = await page(false);
  await p.goto(base + "index.html?/R=3");
  await p.waitForFunction(() => Module.torvFirstFrame > 0);
  await p.mouse.click(640, 480);
  await sleep(500);
  await p.keyboard.type("Ivan");
  await p.keyboard.press("Enter");
  await sleep(500);
  await p.keyboard.press("Escape");
  await sleep(2000);
  const cdp = await p.createCDPSession();
  await cdp.send("Performance.enable");
  const task = async () => (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
  const pids = chromiumPids(browser.process().pid);
  const t0 = await task(), c0 = cpuTicks(pids);
  await sleep(10000);
  const t1 = await task(), c1 = cpuTicks(pids);
  await p.screenshot({path: path.join(work, "street.png")});
  await ctx.close();
  // Chromium's own share: the same 10 s with an empty page.
  const blank = await browser.newPage();
  await blank.goto(base + "empty.html");
  await sleep(1000);
  const blankPids = chromiumPids(browser.process().pid);
  const b0 = cpuTicks(blankPids);
  await sleep(10000);
  const b1 = cpuTicks(blankPids);
  await blank.close();
  await browser.close();
  process.kill(server.pid, "SIGTERM");

  const hz = 100;  // clock ticks a second on Linux
  const kb = (n) => (n / 1024).toFixed(0);
  const total = (ext) => firstScreen.reduce((a, f) => a + copySize(f, ext), 0);
  console.log(`transfer for the first screen: ${kb(total(".br"))} KB Brotli, ${kb(total(".gz"))} KB gzip (` +
              firstScreen.map((f) => `${f} ${kb(copySize(f, ".br"))}`).join(", ") + ")");
  for (const [profile, f] of Object.entries(profiles))
    console.log(`${profile}: intro ${f.intro.toFixed(0)} ms, first click answered ${f.click.toFixed(0)} ms`);
  console.log(`page load to the intro picture: ${median(load).toFixed(0)} ms`);
  console.log(`traded game headless: page ${median(pageHeadless).toFixed(0)} ms, native ${median(nativeHeadless).toFixed(0)} ms ` +
              `(${(median(pageHeadless) / median(nativeHeadless)).toFixed(2)}x)`);
  console.log(`traded game shown: page ${median(pageShown).toFixed(0)} ms, native window (Xvfb) ${median(nativeShown).toFixed(0)} ms ` +
              `(${(median(pageShown) / median(nativeShown)).toFixed(2)}x)`);
  console.log(`street, 10 s: page main thread ${((t1 - t0) * 10).toFixed(2)} %, all of Chromium ${(ticksBetween(c0, c1) / hz * 10).toFixed(2)} % ` +
              `of one core (an empty page: ${(ticksBetween(b0, b1) / hz * 10).toFixed(2)} %)`);
  console.log(`(screenshot of the street: ${path.join(work, "street.png")})`);
})();
