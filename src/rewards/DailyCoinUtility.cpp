/*
 * Reads the last finish from the save file and compares local dates, ignoring the time of day.
 */
#include "rewards/DailyCoinUtility.h"

#include "platform/stores/Stores.h"

namespace woffin {

DateTime DailyCoinUtility::LastFinish() { return DateTime(Stores::SaveFile().LoadLong(kLastTimeFinish, 0)); }

bool DailyCoinUtility::Available() { return DateTime::Now().Date() > LastFinish().Date(); }

}  // namespace woffin
