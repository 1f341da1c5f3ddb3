// The game's data, in /game: the packages the page fetches (Module.torvSite,
// web/site.js). main waits for those of the first picture; the files of the
// others stand in the folder from the start, of their size, so that the game
// finds them, and a file among them that the game opens before its package
// is in waits for it (Module.torvArriving, web/library.js).
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  var site = Module["torvSite"];
  if (!site) return;
  var arriving = new Map();  // path -> the promise of its package's files written
  var pathOf = function (f) { return "/game/" + f[0]; };
  var put = function (p, buffer, contents) {
    var at = 0;
    p.files.forEach(function (f) {
      FS.mkdirTree(PATH.dirname(pathOf(f)));
      FS.writeFile(pathOf(f), contents ? new Uint8Array(buffer, at, f[1]) : new Uint8Array(f[1]));
      at += f[1];
    });
    if (contents && at !== buffer.byteLength) throw new Error(p.file + ": " + buffer.byteLength + " bytes, " + at + " expected");
  };
  site.packages.forEach(function (p) {
    if (p.first) {
      addRunDependency("torv-" + p.file);
      p.bytes.then(function (buffer) {
        put(p, buffer, true);
        removeRunDependency("torv-" + p.file);
      });
      return;
    }
    put(p, null, false);
    var written = p.bytes.then(function (buffer) {
      put(p, buffer, true);
    }).catch(function (e) {
      // A package that is not the site's: its files are missing, as the game
      // then says, rather than read as they stand.
      err("Файлы игры не прочитаны: " + e);
      p.files.forEach(function (f) { try { FS.unlink(pathOf(f)); } catch (x) {} });
    }).then(function () {
      p.files.forEach(function (f) { arriving.delete(pathOf(f)); });
    });
    p.files.forEach(function (f) { arriving.set(pathOf(f), written); });
  });
  Module["torvArriving"] = function (path) { return arriving.get(path) || null; };
});

// The page's side of the program, run inside the module before main: the game
// plays in /game (the data packages); its saved games' folder /game/SAVE is
// kept in the browser's IndexedDB, which every page of the game on this site
// shares, one record a file (IDBFS's database and records, so that the games
// saved by earlier pages are found).
//
// A page holds the folder in its memory, read whole at its start. What it
// writes there goes back file by file: a file written, renamed or removed in
// the folder is stored or removed under its own name, and nothing else is
// touched, so that two pages open at once never remove each other's games,
// and two saving one name leave one of the two files whole. The game's flush
// of a file or of the folder (fsync) waits until everything written there so
// far is stored, and fails when it cannot be; a file closed, renamed or
// removed is stored soon without one. Before the game reads a saved game it
// asks the page to take in what other pages stored since (Module.torvRefresh).
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  var folder = "/game/SAVE";
  var inside = function (path) { return path === folder || path.indexOf(folder + "/") === 0; };
  var absolute = function (path) { return PATH_FS.resolve(path); };

  // The connection, opened again after the browser closed it (the site's
  // data cleared) or a newer page needs the database changed.
  var database = function () {
    return new Promise(function (resolve, reject) {
      IDBFS.getDB(folder, function (e, db) {
        if (e) return reject(e);
        db.onclose = function () { delete IDBFS.dbs[folder]; };
        db.onversionchange = function () { db.close(); delete IDBFS.dbs[folder]; };
        resolve(db);
      });
    });
  };
  var files = function (db, mode) {
    return db.transaction([IDBFS.DB_STORE_NAME], mode);
  };
  var finished = function (t) {
    return new Promise(function (resolve, reject) {
      t.oncomplete = function () { resolve(); };
      t.onabort = function () { reject(t.error || new Error("IndexedDB")); };
    });
  };

  // What was written and is not stored yet: path -> true (store the file as
  // it is then) or false (remove it). Files taken in from the database are
  // not written back.
  var changed = new Map();
  var takingIn = false;
  var note = function (path, kept) {
    if (takingIn || !inside(path)) return false;
    changed.set(path, kept);
    return true;
  };

  var record = function (path) {
    try {
      var node = FS.lookupPath(path).node, stat = FS.stat(path);
      if (FS.isDir(stat.mode)) return {timestamp: stat.mtime, mode: stat.mode};
      if (FS.isFile(stat.mode))
        return {timestamp: stat.mtime, mode: stat.mode, contents: MEMFS.getFileDataAsTypedArray(node)};
    } catch (e) {}
    return null;  // no longer there
  };

  // Stores what was noted, in one transaction, after the stores asked for
  // before. A store that fails keeps its changes for the next one.
  // Module.torvSaving: a store is under way or due; Module.torvSyncs counts
  // the stores done.
  var queue = Promise.resolve(), due = 0;
  var storeNoted = function () {
    if (changed.size === 0) return Promise.resolve();
    var now = changed;
    changed = new Map();
    return database().then(function (db) {
      var t = files(db, "readwrite"), store = t.objectStore(IDBFS.DB_STORE_NAME);
      now.forEach(function (kept, path) {
        var r = kept && record(path);
        if (r) store.put(r, path); else store.delete(path);
      });
      return finished(t);
    }).then(function () {
      Module["torvSyncs"] = (Module["torvSyncs"] || 0) + 1;
    }, function (e) {
      now.forEach(function (kept, path) { if (!changed.has(path)) changed.set(path, kept); });
      throw e;
    });
  };
  var store = function () {
    Module["torvSaving"] = true;
    ++due;
    var done = queue.then(storeNoted);
    queue = done.catch(function () {}).then(function () {
      if (--due === 0) Module["torvSaving"] = false;
    });
    return done;
  };
  var storeSoon = function () {
    store().catch(function (e) { err("Сохранённые игры не записаны: " + e); });
  };

  // Takes in the database's files that differ from the page's, but for those
  // the page changed and has not stored yet. Nothing of the page's is removed.
  var takeIn = function () {
    return database().then(function (db) {
      var t = files(db, "readonly"), found = [];
      t.objectStore(IDBFS.DB_STORE_NAME).openCursor().onsuccess = function (e) {
        var c = e.target.result;
        if (!c) return;
        found.push([c.key, c.value]);
        c.continue();
      };
      return finished(t).then(function () { return found; });
    }).then(function (found) {
      found.sort(function (a, b) { return a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0; });  // folders first
      takingIn = true;
      try {
        found.forEach(function (f) { takeFile(f[0], f[1]); });
      } finally {
        takingIn = false;
      }
    });
  };
  var same = function (a, b) {
    if (a.length !== b.length) return false;
    for (var i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  };
  var takeFile = function (path, r) {
    if (typeof path !== "string" || !inside(path) || path === folder || changed.has(path) || !r) return;
    try {
      if (FS.isDir(r.mode)) {
        FS.mkdirTree(path, r.mode);
        return;
      }
      if (!FS.isFile(r.mode) || !ArrayBuffer.isView(r.contents)) return;
      var have = null;
      try { have = FS.readFile(path); } catch (e) {}
      if (have && same(have, r.contents)) return;
      FS.writeFile(path, r.contents);
      FS.chmod(path, r.mode);
      FS.utime(path, r.timestamp, r.timestamp);
    } catch (e) {
      err("Сохранённая игра " + path + " не прочитана: " + e);
    }
  };
  // The reports the game writes beside itself (final.txt, the exit menu's
  // N.txt) go to the page as they are written (Module.torvReport).
  var report = function (path) {
    if (!/^\/game\/(final|[0-9]+)\.txt$/i.test(path) || !Module["torvReport"]) return;
    try {
      Module["torvReport"](path.slice("/game/".length), FS.readFile(path));
    } catch (e) {
      err("Отчёт " + path + " не прочитан: " + e);
    }
  };
  var refresh = function () {
    return store().catch(function () {}).then(takeIn);
  };

  // The folder: the page's memory as IDBFS keeps it (MEMFS), its flushes and
  // its reading at the start ours.
  var type = Object.create(IDBFS);
  type.syncfs = function (mount, populate, callback) {
    (populate ? takeIn() : store()).then(function () { callback(null); }, callback);
  };
  FS.mkdirTree(folder);
  FS.mount(type, {}, folder);
  addRunDependency("torv-save");
  takeIn().catch(function (e) {
    err("Сохранённые игры не прочитаны: " + e);
  }).then(function () { removeRunDependency("torv-save"); });
  FS.chdir("/game");

  Module["torvRefresh"] = function (path) {
    return inside(absolute(path)) ? refresh().catch(function (e) {
      err("Сохранённые игры не прочитаны: " + e);
    }) : Promise.resolve();
  };
  Module["torvSync"] = storeSoon;

  var write = FS.write;
  FS.write = function (stream) {
    var result = write.apply(this, arguments);
    if (stream.path) note(stream.path, true);
    return result;
  };
  var close = FS.close;
  FS.close = function (stream) {
    var path = stream.path, written = (stream.flags & 3) !== 0;
    var result = close.apply(this, arguments);
    if (written && path && note(path, true)) storeSoon();
    if (written && path) report(absolute(path));
    return result;
  };
  var rename = FS.rename;
  FS.rename = function (from, to) {
    var a = absolute(from), b = absolute(to);
    var result = rename.apply(this, arguments);
    if (note(a, false) | note(b, true)) storeSoon();
    report(b);
    return result;
  };
  var unlink = FS.unlink;
  FS.unlink = function (path) {
    var a = absolute(path);
    var result = unlink.apply(this, arguments);
    if (note(a, false)) storeSoon();
    return result;
  };
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden") storeSoon();
  });
  window.addEventListener("pagehide", storeSoon);
});
