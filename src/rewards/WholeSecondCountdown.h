#pragma once
// The countdown text of the reward panels: `seconds` written as hours:minutes:seconds, then one
// second less after `firstWait` and after every second from there, until it reaches zero, when
// `doneText` is written and the routine ends. The first wait is what is left of the clock's
// current second, so the text changes as the clock's seconds turn over.

#include <cstdint>
#include <string>

#include "platform/routines/Routine.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace woffin {

void WriteHourMinuteSecond(Text* text, std::int64_t seconds);

Routine WholeSecondCountdown(Ref<Text> text, std::int64_t seconds, float firstWait, std::string doneText);

// The wait until a span of `remainingTicks` next loses a whole second: its part below the
// second, or a full second when it has none.
float WaitToNextWholeSecond(std::int64_t remainingTicks);

}  // namespace woffin
