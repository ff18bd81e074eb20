#pragma once
// Stands in for the UI hub until the real screens are part of the game scene: it plays the hub's
// part in the level flow with no panel to tap. On its first frame it runs the main menu's play
// action (the start event, then the current level's spawn). A win is answered as the complete
// panel would: the win event when the panel would open, then "next" 3 s later. The fail panel's
// opening restarts the level. The bonus offer is declined, or taken by watching its rewarded
// advert, as chosen by the run; either way the offer's close action runs once.

#include <functional>
#include <memory>
#include <string>

#include "gameplay/LevelHandler.h"
#include "gameplay/LevelScreens.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace woffin {

class StandInScreens : public Component, public ILevelScreens {
 public:
  // The hub's wait between a win and the complete panel, then the panel's own "next".
  static constexpr float kNextAfterWin = 3.0f;
  // How long the stand-in waits for the bonus advert's reward before closing the offer.
  static constexpr float kGiveUpOnBonusAdvert = 30.0f;

  enum class BonusChoice { Decline, Accept };

  void Wire(LevelHandler* levelHandler) { levelHandler_ = levelHandler; }
  void SetBonusChoice(BonusChoice choice) { bonusChoice_ = choice; }
  // Told of what a player would see: "bonus offered", "bonus accepted", "bonus declined".
  void SetNotes(std::function<void(const std::string&)> notes) { notes_ = std::move(notes); }

  void ChangeCompletePanelState(bool state) override;
  void RaiseLevelCounter() override {}
  void SetOverlayLevelText() override {}
  void OpenLoseLevelPanel() override;
  void CloseLoseLevelPanel() override {}
  void OfferBonusLevel(std::function<void()> closeAction) override;

  void Start() override;

 private:
  Routine NextAfterWin();
  Routine WatchBonusAdvert(std::shared_ptr<std::function<void()>> close);
  static void CloseOffer(const std::shared_ptr<std::function<void()>>& close);
  void Note(const std::string& text) {
    if (notes_) notes_(text);
  }

  Ref<LevelHandler> levelHandler_;
  BonusChoice bonusChoice_ = BonusChoice::Decline;
  std::function<void(const std::string&)> notes_;
  RoutineHandle pendingNext_;
};

}  // namespace woffin
