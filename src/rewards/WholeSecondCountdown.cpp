/*
 * Writes a countdown into a text once a second from a coroutine, looking the text up again after
 * each wait because it may have gone meanwhile.
 */
#include "rewards/WholeSecondCountdown.h"

#include "core/DateTimeUtility.h"
#include "platform/clock/DateTime.h"

namespace woffin {

void WriteHourMinuteSecond(Text* text, std::int64_t seconds) {
  if (text == nullptr) return;
  std::string builder;
  DateTimeUtility::ToHourMinuteSecond(builder, seconds);
  text->SetText(builder);
}

Routine WholeSecondCountdown(Ref<Text> text, std::int64_t seconds, float firstWait, std::string doneText) {
  WriteHourMinuteSecond(text.get(), seconds);
  float wait = firstWait;
  while (true) {
    co_await Wait(wait);
    wait = 1;
    --seconds;
    if (seconds <= 0) {
      if (Text* t = text.get()) t->SetText(doneText);
      co_return;
    }
    WriteHourMinuteSecond(text.get(), seconds);
  }
}

float WaitToNextWholeSecond(std::int64_t remainingTicks) {
  // The second modulo lifts a negative remainder into range: -0.3 s gives 0.7 s, so the wait is
  // never negative.
  const std::int64_t part = ((remainingTicks % TicksPerSecond) + TicksPerSecond) % TicksPerSecond;
  return part == 0 ? 1.0f : static_cast<float>(part) / static_cast<float>(TicksPerSecond);
}

}  // namespace woffin
