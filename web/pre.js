// The page's side of the program, run inside the module before main: the game
// plays in /game (the data package), its saved games' folder /game/SAVE is
// kept in the browser's IndexedDB, written back as soon as a file written
// there is closed or renamed into it, and whenever the page is hidden.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  FS.mkdirTree("/game/SAVE");
  FS.mount(IDBFS, {}, "/game/SAVE");
  addRunDependency("torv-save");
  FS.syncfs(true, function (e) {
    if (e) err("Сохранённые игры не прочитаны: " + e);
    removeRunDependency("torv-save");
  });
  FS.chdir("/game");

  // Writes the folder back; a change during a write is written after it.
  // Module.torvSaving: a write is under way or due.
  var busy = false, again = false;
  var sync = function () {
    Module["torvSaving"] = true;
    if (busy) { again = true; return; }
    busy = true;
    again = false;
    FS.syncfs(false, function (e) {
      busy = false;
      if (e) err("Сохранённые игры не записаны: " + e);
      Module["torvSyncs"] = (Module["torvSyncs"] || 0) + 1;
      if (again) sync(); else Module["torvSaving"] = false;
    });
  };
  Module["torvSync"] = sync;
  var kept = function (path) { return path.indexOf("/game/SAVE/") === 0; };
  var close = FS.close;
  FS.close = function (stream) {
    var path = stream.path, written = (stream.flags & 3) !== 0;
    var result = close.apply(this, arguments);
    if (written && path && kept(path)) sync();
    return result;
  };
  var rename = FS.rename;
  FS.rename = function (from, to) {
    var result = rename.apply(this, arguments);
    if (kept(FS.lookupPath(to).path)) sync();  // the game names it relative to /game
    return result;
  };
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden") sync();
  });
  window.addEventListener("pagehide", sync);
});
