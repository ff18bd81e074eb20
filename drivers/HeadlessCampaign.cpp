#include "drivers/HeadlessCampaign.h"

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "gameplay/HintGuide.h"
#include "gameplay/Level.h"
#include "gameplay/LevelBonusUtility.h"
#include "gameplay/LevelHandler.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/services/AdSdks.h"
#include "player_data/PlayerDataManager.h"
#include "scenes/GameScene.h"
#include "skins/GetSkinPanel.h"
#include "drivers/HintFinger.h"
#include "drivers/ScreenButtons.h"
#include "platform/ui/Button.h"
#include "ui/BonusLevelPanel.h"
#include "skins/GetSkinPanel.h"
#include "ui/CompleteLevelPanel.h"
#include "ui/PopupRate.h"
#include "ui/LoseLevelPanel.h"
#include "ui/UIHandler.h"

namespace woffin {

namespace {

// Game seconds the campaign waits for a spawn (the fade, the win's pause, an advert, an offer).
constexpr double kSpawnWait = 120;
// Game seconds a player waits for a rewarded advert before giving up on it.
constexpr double kAdvertPatience = 10;
// Frames of the waits between levels (the win's pause, adverts, the fade): nothing is drawn or
// walks then, so longer frames change nothing but the time the campaign takes. The engine still
// runs its fixed physics steps of 0.02 s inside each.
constexpr float kWaitFrame = 0.1f;
class Campaign {
 public:
  Campaign(HeadlessHost& host, const CampaignSettings& settings, std::ostream& out)
      : host_(host), settings_(settings), out_(out) {
    AdSdks::mediation().interstitial.displayed += Delegate<std::string, AdInfo>::Keyed(
        this, [this](const std::string&, const AdInfo&) {
          out_ << "interstitial " << AdsManager::forceAdsPosition << " shown\n";
        });
    AdSdks::mediation().rewarded.displayed +=
        Delegate<std::string, AdInfo>::Keyed(this, [this](const std::string&, const AdInfo&) { bonusAdvertCame_ = true; });
  }
  ~Campaign() {
    AdSdks::mediation().interstitial.displayed -= Delegate<std::string, AdInfo>::Keyed(this, nullptr);
    AdSdks::mediation().rewarded.displayed -= Delegate<std::string, AdInfo>::Keyed(this, nullptr);
  }

  CampaignResult Run() {
    const double start = host_.engine().time().time;
    for (int played = 0; played < settings_.levels; ++played) {
      Level* level = WaitForSpawn();
      if (level == nullptr) {
        out_ << "no level was spawned within " << kSpawnWait << " s\n";
        result_.lost += settings_.levels - played;
        break;
      }
      PlayOne(*level);
      lastLevel_ = level;
    }
    // The last win is recorded by its "next": run on to the following spawn, so that the record
    // is left as a player would find it.
    if (result_.won + result_.lost == settings_.levels) WaitForSpawn();
    result_.gameSeconds = host_.engine().time().time - start;
    return result_;
  }

 private:
  // A finger's tap at the centre of the button: a press and a release, a frame each.
  void Tap(Button& button) { host_.TapAt(button.gameObject()); }

  // Taps the one button a player answers the screen on top with; false when none is up.
  bool AnswerScreens() {
    UIHandler* hub = UIHandler::instance.get();
    if (hub == nullptr) return false;
    GameObject* bonus = hub->_bonusLevelPanel ? &hub->_bonusLevelPanel->gameObject() : nullptr;
    if (bonus == nullptr || !bonus->activeInHierarchy()) bonusAnswered_ = false;
    if (Button* b = LiveButton(bonus, settings_.acceptBonus ? "Frame/Play" : "Frame/NoThanks")) {
      // One answer per offer: the advert takes a moment to pay, and the panel stays meanwhile.
      // When no advert pays, the player declines after a while.
      const double now = host_.engine().time().time;
      if (bonusAnswered_) {
        if (hub->_bonusLevelPanel->isonclick) return false;
        // An advert came for the last tap: its reward closes the offer a moment after it ends.
        if (bonusAdvertCame_) return false;
        if (now - bonusAnsweredAt_ >= kAdvertPatience) {
          if (Button* decline = LiveButton(bonus, "Frame/NoThanks")) {
            out_ << "bonus: no advert came, no thanks\n";
            Tap(*decline);
            return true;
          }
          return false;
        }
        // The last tap brought no advert (none was loaded yet): the player tries again each
        // second.
        if (now - lastBonusTap_ < 1) return false;
        lastBonusTap_ = now;
        Tap(*b);
        return true;
      }
      lastBonusTap_ = now;
      bonusAnswered_ = true;
      bonusAdvertCame_ = false;
      bonusAnsweredAt_ = now;
      out_ << (settings_.acceptBonus ? "bonus offered: play\n" : "bonus offered: no thanks\n");
      Tap(*b);
      return true;
    }
    // The rating popup over the complete panel: the player answers "Later".
    if (CompleteLevelPanel* panel = hub->_completePanel.get())
      if (Button* b = LiveButton(panel->popupRate ? &panel->popupRate->gameObject() : nullptr, "Frame/Later")) {
        Tap(*b);
        return true;
      }
    if (CompleteLevelPanel* panel = hub->_completePanel.get())
      if (Button* b = LiveButton(panel->skinPanel ? &panel->skinPanel->gameObject() : nullptr, "Frame/Skip")) {
        Tap(*b);
        return true;
      }
    if (CompleteLevelPanel* panel = hub->_completePanel.get())
      if (!panel->onAction)
        if (Button* b = LiveButton(&panel->gameObject(), "Frame/Continue")) {
          Tap(*b);
          return true;
        }
    if (LoseLevelPanel* panel = hub->_loseLevelPanel.get())
      if (Button* b = LiveButton(&panel->gameObject(), "Frame/Retry")) {
        Tap(*b);
        return true;
      }
    return false;
  }

  // Steps until the sequence holds a fresh level whose overlay has faded out, answering the
  // screens on the way.
  Level* WaitForSpawn() {
    const auto frames = static_cast<long>(std::ceil(kSpawnWait / kWaitFrame));
    for (long i = 0; i <= frames; ++i) {
      if (AnswerScreens()) continue;
      const GameSceneParts parts = FindGameScene(host_.engine());
      if (parts.levelHandler != nullptr && !parts.levelHandler->spawning()) {
        Level* level = parts.levelHandler->currentLevel();
        if (level != nullptr && level != lastLevel_.get() && level->gameObject().activeInHierarchy()) return level;
      }
      host_.Step(kWaitFrame);
    }
    return nullptr;
  }

  void PlayOne(Level& level) {
    const GameSceneParts parts = FindGameScene(host_.engine());
    // A bonus level stands in for the current normal level, which the win then passes: say so,
    // so that the output names every level the player moved past.
    const std::string current = "level " + std::to_string(PlayerDataManager::Instance()._playerData.currentLV);
    const std::string label = LevelBonusUtility::onBonusLevel
                                  ? "bonus level \"" + level.gameObject().name() + "\" in place of " + current
                                  : current;
    bool won = false;
    bool lost = false;
    level.LevelComplete += Delegate<>::Keyed(this, [&won] { won = true; });
    level.LevelFail += Delegate<>::Keyed(this, [&lost] { lost = true; });

    HintFinger finger(host_, parts.stage, settings_.fingerSpeed);
    finger.AimWithCamera();
    std::string problem;
    // Each line is let go as its hint's hand does: a timed line when the traffic allows.
    for (const Ref<HintGuide>& guide : level.Guides()) {
      if (!guide) continue;
      problem = finger.Draw(guide);
      if (!problem.empty() || lost) break;
    }
    if (level.Guides().empty()) problem = "the level has no hint path";
    const auto frames = static_cast<long>(std::ceil(settings_.timeout / HeadlessHost::kFrame));
    for (long i = 0; i < frames && !won && !lost && problem.empty(); ++i) host_.Step();
    level.LevelComplete -= Delegate<>::Keyed(this, nullptr);
    level.LevelFail -= Delegate<>::Keyed(this, nullptr);

    if (won) {
      ++result_.won;
      out_ << label << ": won\n";
      return;
    }
    ++result_.lost;
    if (lost) out_ << label << ": lost: a collision\n";
    else if (!problem.empty()) out_ << label << ": lost: " << problem << "\n";
    else out_ << label << ": lost: no outcome " << settings_.timeout << " s after the last line\n";
    // A level without an outcome never opens the fail panel: restart it as its retry would.
    if (!lost && parts.levelHandler != nullptr) parts.levelHandler->RestartLevel();
    // A lost level is played once: the fail panel's Retry spawns it again for the next round.
  }

  HeadlessHost& host_;
  CampaignSettings settings_;
  std::ostream& out_;
  CampaignResult result_;
  Ref<Level> lastLevel_;
  bool bonusAnswered_ = false;
  bool bonusAdvertCame_ = false;  // a rewarded advert was displayed since the offer was answered
  double bonusAnsweredAt_ = 0;
  double lastBonusTap_ = 0;
};

}  // namespace

CampaignResult RunCampaign(HeadlessHost& host, const CampaignSettings& settings, std::ostream& out) {
  return Campaign(host, settings, out).Run();
}

}  // namespace woffin
