// The site kept by its service worker (web/sw.js): after a first visit the
// game is installable, starts, plays and keeps its saved games with no
// network at all (the server stopped), and a new version of the site replaces the old one whole,
// never a mixture of the two: a version whose files on the server do not all
// match it is not taken, and once they do, the next visit has the new page
// and only its files.
"use strict";
const {test, before, after} = require("node:test");
const assert = require("node:assert/strict");
const {execFileSync} = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const {root, site, startServer, launch, openPage, newGame, saveFromStreet, startOnSaved} = require("./support");

const built = path.dirname(site);  // build-web: the programs and the data site.js made the site from
const native = path.resolve(process.env.TORV_NATIVE_BUILD || path.join(root, "build"));
let browser, scratch;
const servers = [];

before(async () => {
  scratch = fs.mkdtempSync(path.join(os.tmpdir(), "torv-sw-"));
  browser = await launch();
});

after(async () => {
  if (browser) await browser.close();
  for (const s of servers) if (s.exitCode === null) s.kill("SIGTERM");
  fs.rmSync(scratch, {recursive: true, force: true});
});

// A folder served as the site, a copy of `from`; resolves to its address.
async function serveCopy(name, from) {
  const folder = path.join(scratch, name);
  fs.cpSync(from, folder, {recursive: true});
  const {base, server} = await startServer([folder]);
  servers.push(server);
  return {folder, base, server};
}

function stop(server) {
  return new Promise((resolve) => {
    server.removeAllListeners("exit");
    server.once("exit", resolve);
    server.kill("SIGTERM");
  });
}

// Waits until the page's service worker keeps a whole version and serves
// the page; resolves to the versions kept.
async function kept(page) {
  await page.waitForFunction(async () => navigator.serviceWorker.controller !== null &&
                                         (await caches.keys()).some((k) => k.startsWith("torvel-")),
                             {polling: 100, timeout: 60000});
  return page.evaluate(async () => (await caches.keys()).filter((k) => k.startsWith("torvel-")).map((k) => k.slice(7)));
}

const versionOf = (folder) => /const VERSION = "([0-9a-f]+)"/.exec(fs.readFileSync(path.join(folder, "sw.js"), "utf8"))[1];

// Asks the browser to look for a new version of the worker; resolves to what
// became of it: "activated", "redundant" (its install failed) or "none".
function lookForUpdate(page) {
  return page.evaluate(async () => {
    const reg = await navigator.serviceWorker.getRegistration();
    const found = new Promise((resolve) => reg.addEventListener("updatefound", () => resolve(reg.installing), {once: true}));
    await reg.update().catch(() => {});
    const w = await Promise.race([found, new Promise((resolve) => setTimeout(() => resolve(null), 10000))]);
    if (!w) return "none";
    const over = () => w.state === "activated" || w.state === "redundant";
    if (over()) return w.state;
    return new Promise((resolve) => w.addEventListener("statechange", () => { if (over()) resolve(w.state); }));
  });
}

test("after a first visit the game is installable, and starts, plays, saves and loads with the server gone", async () => {
  const {base, server} = await serveCopy("offline", site);
  // The browser's own profile (a fresh one for the run): a page in a private
  // window is never installable.
  const page = await openPage(browser.defaultBrowserContext());
  await newGame(page, {street: true});
  assert.deepEqual(await kept(page), [versionOf(site)]);
  // Installable as the app it is: landscape, the whole screen.
  const cdp = await page.createCDPSession();
  assert.deepEqual((await cdp.send("Page.getInstallabilityErrors")).installabilityErrors, []);
  const manifest = JSON.parse((await cdp.send("Page.getAppManifest")).data);
  assert.deepEqual([manifest.name, manifest.display, manifest.orientation], ["Торвел", "fullscreen", "landscape"]);
  await cdp.detach();
  await stop(server);

  // Everything from the worker now: the page, the program, the data.
  const fromNetwork = [];
  page.on("requestfinished", (r) => { if (!r.response().fromServiceWorker()) fromNetwork.push(r.url()); });
  await newGame(page, {street: true});
  await startOnSaved(page, "4", await saveFromStreet(page, "4"));
  assert.deepEqual(fromNetwork, []);
  await page.close();
});

test("a new version is taken only whole, and the next visit has its page and only its files", async () => {
  // Version B: the same programs, the data with a file more, so that its
  // pages and its data package differ from A's.
  const data = path.join(scratch, "data-b");
  fs.cpSync(path.join(built, "data/game"), data, {recursive: true});
  fs.writeFileSync(path.join(data, "B.txt"), "version B\n");
  const b = path.join(scratch, "site-b");
  execFileSync(process.execPath, [path.join(root, "web/site.js"), "--programs", path.join(built, "programs"),
                                  "--data", data, "--icon", path.join(native, "torvel.png"),
                                  "--web", path.join(root, "web"), "--out", b], {stdio: "ignore"});
  const a = versionOf(site), vb = versionOf(b);
  assert.notEqual(a, vb);
  const onlyB = fs.readdirSync(b).filter((f) => !fs.existsSync(path.join(site, f)));
  assert.ok(onlyB.some((f) => /^torvel-rest\..*\.data$/.test(f)), `B's own files: ${onlyB}`);

  const {folder, base} = await serveCopy("update", site);
  const ctx = await browser.createBrowserContext();
  const page = await openPage(ctx);
  await page.goto(base + "index.html?/R=3");
  assert.deepEqual(await kept(page), [a]);
  const restOf = () => page.evaluate(() => Module.torvSite.packages.find((p) => !p.first && /rest/.test(p.file)).file);
  const restA = await restOf();

  // B's worker and files on the server, but A's pages still: not B.
  for (const f of [...onlyB, "sw.js", "sw.js.br", "sw.js.gz"]) fs.copyFileSync(path.join(b, f), path.join(folder, f));
  assert.equal(await lookForUpdate(page), "redundant");
  await page.goto(base + "index.html?/R=3");
  await page.waitForFunction(() => Module.torvFirstFrame > 0);
  assert.equal(await restOf(), restA);
  assert.deepEqual(await kept(page), [a]);

  // The whole of B: taken; the visit after that is B's.
  for (const f of fs.readdirSync(b)) fs.copyFileSync(path.join(b, f), path.join(folder, f));
  assert.equal(await lookForUpdate(page), "activated");
  const fetched = [];
  page.on("requestfinished", (r) => fetched.push(new URL(r.url()).pathname.slice(1)));
  await newGame(page);
  assert.notEqual(await restOf(), restA);
  await page.waitForFunction(() => { try { return Module.FS.stat("/game/B.txt").size > 0; } catch (e) { return false; } });
  const notB = fetched.filter((f) => !fs.existsSync(path.join(b, f)) || f === "sw.js");
  assert.deepEqual(notB, [], "files not of version B");
  assert.ok(fetched.includes(await restOf()), `B's data package was not fetched: ${fetched}`);
  assert.deepEqual((await kept(page)).sort(), [a, vb].sort(), "A kept beside B for its pages still open");
  await ctx.close();
});
