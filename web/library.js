// The program's own side of the page's file system, in place of emscripten's
// open: a file of the game's data whose package is still on its way
// (Module.torvArriving, web/pre.js) is opened once it is in, the game waiting
// for it (ASYNCIFY: the program lists this call among those that can wait).
mergeInto(LibraryManager.library, {
  __syscall_open__deps: ["$SYSCALLS", "$FS", "$PATH_FS", "$Asyncify"],
  __syscall_open: function (path, flags, varargs) {
    var open = function (name, mode) {
      try {
        return FS.open(name, flags, mode).fd;
      } catch (e) {
        if (typeof FS == "undefined" || !(e instanceof FS.ErrnoError)) throw e;
        return -e.errno;
      }
    };
    var name, mode;
    try {
      name = PATH_FS.resolve(UTF8ToString(path));
      SYSCALLS.varargs = varargs;
      mode = varargs ? SYSCALLS.get() : 0;
    } catch (e) {
      if (typeof FS == "undefined" || !(e instanceof FS.ErrnoError)) throw e;
      return -e.errno;
    }
    var due = Module["torvArriving"] ? Module["torvArriving"](name) : null;
    // Woken after the wait, the call is made again to take its answer.
    if (!due && Asyncify.state === Asyncify.State.Normal) return open(name, mode);
    return Asyncify.handleSleep(function (wakeUp) {
      due.then(function () { wakeUp(open(name, mode)); });
    });
  },
});
