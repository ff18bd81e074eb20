/*
 * Open and Close both go through Clear, which destroys the rows and shows the empty note, so rows
 * do not carry over between showings. The close handler is attached only while the panel is
 * enabled.
 */
#include "ui/LeaderboardPanel.h"

#include "platform/scene/Engine.h"
#include "ui/UiSound.h"

namespace woffin {

void LeaderboardPanel::Open() {
  Clear();
  gameObject().SetActive(true);
}

void LeaderboardPanel::Close() {
  PlayClickSound();
  gameObject().SetActive(false);
  Clear();
}

void LeaderboardPanel::Clear() {
  if (rows)
    for (const auto& row : rows->children()) Destroy(row.get());
  if (emptyNote) emptyNote->SetActive(true);
}

void LeaderboardPanel::OnEnable() {
  if (closeButton) closeButton->onClick() += Delegate<>::Bind(this, &LeaderboardPanel::Close);
}

void LeaderboardPanel::OnDisable() {
  if (closeButton) closeButton->onClick() -= Delegate<>::Bind(this, &LeaderboardPanel::Close);
}

}  // namespace woffin
