#pragma once
// The leaderboard: a list of player names and scores with the player's own row highlighted. In
// this game it only opens, closes and clears itself; nothing fills its rows, so it shows its
// empty note.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

namespace woffin {

class LeaderboardPanel : public Component {
 public:
  Ref<GameObject> rows;       // the parent of the score rows
  Ref<GameObject> emptyNote;  // shown while there is no row
  Ref<Button> closeButton;

  void Open();
  void Close();
  // Destroys every row.
  void Clear();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace woffin
