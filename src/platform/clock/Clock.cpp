/*
 * Supplies the present moment from whichever clock is installed. One atomic pointer holds the
 * override, and null means the system clock, so readers on other threads see either the old clock
 * or the new one. ScopedClock remembers the pointer it replaced and puts it back, so nested scopes
 * must end in reverse order.
 */
#include "platform/clock/Clock.h"

#include <chrono>
#include <ctime>

namespace woffin {

namespace {

std::atomic<IClock*>& CurrentClock() {
  static std::atomic<IClock*> clock = nullptr;
  return clock;
}

SystemClock& TheSystemClock() {
  static SystemClock clock;
  return clock;
}

std::int64_t SystemUtcTicks() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // A tick is 100 ns.
  const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch);
  return DateTime::UnixEpochTicks + ticks.count();
}

int LocalOffsetMinutesAt(std::int64_t utcTicks) {
  const std::time_t seconds = static_cast<std::time_t>((utcTicks - DateTime::UnixEpochTicks) / TicksPerSecond);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return 0;
  // tm_gmtoff is in seconds east of UTC: 19800 becomes 330 minutes.
  return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace

DateTime SystemClock::UtcNow() const { return DateTime(SystemUtcTicks(), DateTimeKind::Utc); }

DateTime SystemClock::Now() const {
  const std::int64_t utc = SystemUtcTicks();
  // The offset is looked up for the same instant that is shifted, so reading and label agree
  // across a daylight-saving change.
  const int offset = LocalOffsetMinutesAt(utc);
  return DateTime::Local(utc + offset * TicksPerMinute, offset);
}

ManualClock::ManualClock(DateTime utcNow, int utcOffsetMinutes)
    : utcTicks_(utcNow.ticks()), offsetMinutes_(utcOffsetMinutes) {}

DateTime ManualClock::UtcNow() const { return DateTime(utcTicks_, DateTimeKind::Utc); }

DateTime ManualClock::Now() const {
  // Read once, so the shift and the stored offset match even if the offset is changed meanwhile.
  const int offset = offsetMinutes_;
  return DateTime::Local(DateTime(utcTicks_).AddMinutes(offset).ticks(), offset);
}

void ManualClock::SetLocalNow(DateTime local) { utcTicks_ = local.AddMinutes(-offsetMinutes_).ticks(); }

IClock& Clock::Current() {
  IClock* clock = CurrentClock().load();
  return clock != nullptr ? *clock : TheSystemClock();
}

void Clock::Use(IClock* clock) { CurrentClock() = clock; }

ScopedClock::ScopedClock(IClock& clock) : previous_(CurrentClock().load()) { Clock::Use(&clock); }

ScopedClock::~ScopedClock() { Clock::Use(previous_); }

}  // namespace woffin
