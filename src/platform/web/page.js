// Runs before the game's main in the page (emcc --pre-js): the player's folder on IndexedDB,
// the assets' place, the arguments from the page's address, sound after the first touch, the
// browser's back navigation as the back key, and the page's reports on its console.
var Module = typeof Module !== "undefined" ? Module : {};
(function () {
  // The game's threads run this file too, in workers, where there is no page to set up.
  if (typeof window === "undefined") return;
  var params = new URLSearchParams(location.search);
  var started = performance.now();
  // The player's folder: kept in IndexedDB, read back before the game starts.
  var dataDir = "/woffin";
  Module.arguments = ["--data-dir", dataDir];
  // ?args=--seed+7+--level+3 passes arguments on as the command line would.
  if (params.get("args")) Module.arguments = Module.arguments.concat(params.get("args").split(" ").filter(Boolean));
  // ?script=LINES (the lines of a driver script, URL-encoded with their newlines) drives the game
  // headless by them (platform/headless/ScriptDriver.h), as --headless --script does.
  if (params.get("script")) Module.arguments = Module.arguments.concat(["--headless", "--script", "/tmp/page.script"]);

  var syncing = false, again = false, failures = 0;
  // After each write the store writer makes (its atomic rename, or a removal) the folder is
  // copied to IndexedDB; writes that come while a copy runs are taken by one more copy after it.
  // A copy fails when a file it listed is gone before it is read (another store's temporary
  // file, renamed in the meantime): it is made again a moment later, and reported after three.
  function sync() {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) {
        if (++failures === 3) console.error("woffin-page: the player's folder could not be kept: " + error);
        setTimeout(sync, 50 * failures);
        return;
      }
      failures = 0;
      console.log("woffin-page: kept the player's folder in IndexedDB");
      if (again) { again = false; sync(); }
    });
  }
  function underData(path) { return path === dataDir || path.indexOf(dataDir + "/") === 0; }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    ENV.WOFFIN_ASSETS = "/assets";
    // The game makes its folder one part at a time from "/", which emscripten's file system
    // refuses with EINVAL instead of saying it exists (EEXIST, 20 in its numbering).
    var mkdir = FS.mkdir;
    FS.mkdir = function (path, mode) {
      if (path === "" || path === "/") throw new FS.ErrnoError(20);
      return mkdir.call(FS, path, mode);
    };
    FS.mkdir(dataDir);
    FS.mount(IDBFS, {}, dataDir);
    if (params.get("script"))
      FS.writeFile("/tmp/page.script", params.get("script") + "\n");
    addRunDependency("woffin-idbfs");
    FS.syncfs(true, function (error) {
      if (error) console.error("woffin-page: the player's folder could not be read: " + error);
      // The file system's own rename and unlink, which the game's calls reach, followed by a copy.
      var rename = FS.rename, unlink = FS.unlink;
      FS.rename = function (from, to) { rename.call(FS, from, to); if (underData(to)) sync(); };
      FS.unlink = function (path) { unlink.call(FS, path); if (underData(path)) sync(); };
      removeRunDependency("woffin-idbfs");
    });
  });

  Module.print = function (text) { console.log(text); };
  Module.printErr = function (text) { console.error(text); };
  Module.woffinFirstFrame = function () {
    console.log("woffin-page: first frame " + Math.round(performance.now() - started) + " ms after the page began");
  };
  Module.onExit = function (code) { console.log("woffin-page: exit " + code); };

  // The browser's back navigation is the back key: one history entry of the page's own is kept
  // ahead, and going back from it sends Escape to the game and puts the entry back.
  history.pushState({ woffin: true }, "");
  window.addEventListener("popstate", function () {
    if (Module._woffin_page_back) Module._woffin_page_back();
    history.pushState({ woffin: true }, "");
  });
})();
