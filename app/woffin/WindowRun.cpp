#ifdef WOFFIN_HAS_DESKTOP

#include "WindowRun.h"

#include "platform/assets/AssetsDirectory.h"
#include "platform/services/desktop/DesktopTestAdverts.h"
#include "scenes/GameScene.h"

namespace woffin {

bool StartWindowGame(Engine& engine, GameSession& session, std::string&) {
  session.AttachAdverts(engine);
  GameSceneSetup setup;
  setup.content = &session.content();
  RegisterScenes(engine, setup);
  engine.LoadSceneImmediately(kLoadingSceneIndex);
  return true;
}

bool PrepareWindowRun(const Options& options, WindowRun& run, std::string& error) {
  // A recording's folder, record, seed and clock come first: the player record starts on them.
  Options opened;
  if (!run.input.Begin(options, opened, error)) return false;
  run.session = GameSession::Open(opened, error);
  if (!run.session) return false;
  GameSession& session = *run.session;
  session.UseMediation(std::make_unique<DesktopTestAdverts>(session.fill(), options.seed.value_or(7)));
  run.desktop.windowWidth = options.windowWidth;
  run.desktop.windowHeight = options.windowHeight;
  run.desktop.assetsDir = AssetsDirectory();
  // The loading screen, then the game scene on the player's current level.
  run.hooks.start = [&session](Engine& engine, std::string& startError) {
    return StartWindowGame(engine, session, startError);
  };
  run.input.Attach(run.desktop, run.hooks);
  // The game's quit closes the window as closing it would.
  run.hooks.beforeFrame = [&session, inner = std::move(run.hooks.beforeFrame)](Engine& engine) {
    if (session.quitRequested()) return false;
    return inner ? inner(engine) : true;
  };
  run.hooks.stopping = [&run](Engine& engine) { run.input.Finish(engine); };
  return true;
}

}  // namespace woffin

#endif  // WOFFIN_HAS_DESKTOP
