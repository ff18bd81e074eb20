#pragma once
// Every screen and popup of the game by a plain name ("loading", "menu", "level", "complete",
// "fail", ...), built on a fixed demonstration record and stepped to the moment worth a picture:
// the screenshots of the README and of CI, and the screen tests, come from here.

#include <memory>
#include <string>
#include <vector>

#include "platform/headless/HeadlessHost.h"
#include "player_data/IGameCatalogue.h"
#include "scenes/GameContent.h"
#include "scenes/ui/PlayScene.h"

namespace woffin {

// The names, in the order `--screen list` prints them.
const std::vector<std::string>& ScreenNames();

// The demonstration player (level 7, six levels passed, 1240 coins, two hints) on in-memory
// stores, checked against the game's catalogue (scenes/GameCatalogue.h); while it lives it is
// the process's player record and stores.
class DemonstrationRecord {
 public:
  explicit DemonstrationRecord(StaticGameCatalogue catalogue);
  ~DemonstrationRecord();
  DemonstrationRecord(const DemonstrationRecord&) = delete;
  DemonstrationRecord& operator=(const DemonstrationRecord&) = delete;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

// The ad network's test adverts of the screens that show them ("level-banner", "fail-rectangle",
// "consent"), installed while the screen lives.
struct ScreenAdNetwork;

struct PreparedScreen {
  PreparedScreen();
  ~PreparedScreen();
  PreparedScreen(PreparedScreen&&) noexcept;
  PreparedScreen& operator=(PreparedScreen&&) noexcept;
  std::unique_ptr<ScreenAdNetwork> adNetwork;
  std::unique_ptr<DemonstrationRecord> record;
  std::unique_ptr<GameContent> content;  // the catalogue's levels the scene plays
  PlayScene scene;                       // empty for the loading screen
};

// Walks the level on screen to its win by its hint paths, as a player draws them, and steps
// until the hub shows the complete panel (at most 20 s of game time): it returns in the first
// frame the panel is shown. False when the scene has no level or the level ended otherwise.
bool WinCurrentLevel(HeadlessHost& host, PlayScene& scene);

// Builds screen `name` into the host's engine and steps it to its moment, from the game's own
// catalogue and levels (LoadGameCatalogue, LoadGameLevels); false, with `error` set, for a name
// that is not in ScreenNames() or a catalogue the game would refuse.
bool PrepareScreen(HeadlessHost& host, const std::string& name, PreparedScreen& out, std::string& error);

}  // namespace woffin
