#pragma once
// Where the present moment comes from. Game code, the report files and the log ask
// DateTime::Now() / UtcNow(), which read the current clock: the system clock unless a test or a
// scripted run has put another in place. Readings may come from any thread (a log line written
// while a sound loads); the clock is put in place and set from the main thread.

#include <atomic>

#include "platform/clock/DateTime.h"

namespace woffin {

class IClock {
 public:
  virtual ~IClock() = default;
  // A UTC reading.
  virtual DateTime UtcNow() const = 0;
  // A local reading carrying the zone's offset at this moment.
  virtual DateTime Now() const = 0;
};

// The machine's clock and time zone.
class SystemClock final : public IClock {
 public:
  DateTime UtcNow() const override;
  DateTime Now() const override;
};

// A clock that stands still until told otherwise; local time is UTC plus a fixed offset.
class ManualClock final : public IClock {
 public:
  explicit ManualClock(DateTime utcNow = DateTime::UnixEpoch(), int utcOffsetMinutes = 0);

  DateTime UtcNow() const override;
  DateTime Now() const override;

  void SetUtcNow(DateTime utc) { utcTicks_ = utc.ticks(); }
  // Sets the present from a local reading under the current offset.
  void SetLocalNow(DateTime local);
  void SetUtcOffsetMinutes(int minutes) { offsetMinutes_ = minutes; }
  void Advance(TimeSpan span) { utcTicks_ = DateTime(utcTicks_).Add(span).ticks(); }

 private:
  std::atomic<std::int64_t> utcTicks_;
  std::atomic<int> offsetMinutes_;
};

class Clock {
 public:
  static IClock& Current();
  // Puts a clock in place (nullptr restores the system clock). The clock must outlive its use.
  static void Use(IClock* clock);
};

// Puts a clock in place for the lifetime of the scope and restores the previous one after.
class ScopedClock {
 public:
  explicit ScopedClock(IClock& clock);
  ~ScopedClock();
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  IClock* previous_;
};

}  // namespace woffin
