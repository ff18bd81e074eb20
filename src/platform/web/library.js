// The web back end's calls into the page (emcc --js-library): the game has started, drawn its
// first frame, stopped; page.js sets what each does. SDL2's audio code calls emscripten's
// autoResumeAudioContext (the page's sound resumed after the first key, click or touch, as
// browsers require) and dynCall, which only the page's own library brings in here.
mergeInto(LibraryManager.library, {
  woffin_page_started__deps: ["$autoResumeAudioContext", "$dynCall"],
  woffin_page_started: function () { if (Module.woffinStarted) Module.woffinStarted(); },
  woffin_page_first_frame: function () { if (Module.woffinFirstFrame) Module.woffinFirstFrame(); },
  woffin_page_stopped: function () { if (Module.woffinStopped) Module.woffinStopped(); },
});
