#pragma once
// The desktop's stand-in for a real advert: the test advert's card (TestAdvertCard.h) drawn in
// the game's window with a countdown and a close button. A rewarded advert grants its reward
// only when its countdown has run out; closing it earlier grants nothing. Loads, fills and
// revenue are those of SimulatedAdMediation.

#include <cstdint>

#include "platform/services/SimulatedAdMediation.h"

namespace woffin {

class DesktopTestAdverts final : public SimulatedAdMediation {
 public:
  static constexpr float kCountdownSeconds = 5.0f;

  explicit DesktopTestAdverts(AdFill fill, std::uint64_t seed = 7) : SimulatedAdMediation(fill, seed) {}

  // Closes the card now being shown (the close button does this).
  void Close(bool countdownEnded);

 protected:
  void Present(const Showing& showing) override;
};

}  // namespace woffin
