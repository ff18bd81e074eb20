/*
 * Turns a run's input into lines of text and plays them back on the same frames. While recording,
 * an observer on the engine's input sample feeds Take, which merges moves and writes other events
 * at once, and Finish adds the end line. For replay, Load reads the file, Parse refuses a
 * malformed text with its line and column, and BeforeFrame hands over the events due before a
 * frame runs. Positions are kept in pixels of the recorded screen, so both ways scale them, and
 * Open must come before Attach because it sets that screen's size.
 */
#include "platform/input/InputRecording.h"

#include <cerrno>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "platform/json/JsonReader.h"
#include "platform/json/TextFile.h"
#include "platform/scene/Engine.h"

namespace woffin {

namespace {

constexpr const char* kMagic = "woffin-input 1";
constexpr std::size_t kLongestText = 64u << 20;
// A replay runs every frame up to the end line: a day at 60 frames a second, at the most.
constexpr long long kLastFrame = 60LL * 60 * 60 * 24;
// The game keeps a few store files; each is a small JSON text.
constexpr std::size_t kMostStores = 16;
constexpr std::size_t kLongestStoreName = 255;
constexpr std::size_t kLongestStore = InputRecording::kLongestStoreText;
// A store's text is one JSON string on the rest of its line.
constexpr JsonLimits kStoreTextLimits{.maxBytes = kLongestText, .maxDepth = 1, .maxStringBytes = kLongestStore};

const char* KindName(RecordedEvent::Kind kind) {
  switch (kind) {
    case RecordedEvent::Kind::Down: return "down";
    case RecordedEvent::Kind::Move: return "move";
    case RecordedEvent::Kind::Up: return "up";
    case RecordedEvent::Kind::Back: return "back";
    case RecordedEvent::Kind::FocusLost: return "focus lost";
    case RecordedEvent::Kind::FocusGained: return "focus gained";
  }
  return "?";
}

bool HasPosition(RecordedEvent::Kind kind) {
  return kind == RecordedEvent::Kind::Down || kind == RecordedEvent::Kind::Move || kind == RecordedEvent::Kind::Up;
}

// Nine significant digits bring a float back to the same value: a step of 1/60 is written
// 0.0166666675.
std::string Number(double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.9g", v);
  return buffer;
}

bool WholeNumber(const std::string& word, long long low, long long high, long long& out) {
  if (word.empty()) return false;
  char* end = nullptr;
  // On overflow strtoll returns the nearest limit and sets errno, which is why errno is cleared
  // first and tested: the clamped value would lie inside a range that ends at the largest long
  // long. `out` may be changed even when the answer is false.
  errno = 0;
  out = std::strtoll(word.c_str(), &end, 10);
  return errno == 0 && end == word.c_str() + word.size() && out >= low && out <= high;
}

bool RealNumber(const std::string& word, double low, double high, double& out) {
  if (word.empty()) return false;
  char* end = nullptr;
  out = std::strtod(word.c_str(), &end);
  return end == word.c_str() + word.size() && std::isfinite(out) && out >= low && out <= high;
}

// A word of a line and the column (1-based) where it begins; words are parted by spaces and tabs.
struct Word {
  std::string text;
  std::size_t column;
};

std::vector<Word> SplitWords(const std::string& line) {
  std::vector<Word> words;
  std::size_t at = 0;
  while ((at = line.find_first_not_of(" \t", at)) != std::string::npos) {
    // For the last word the search gives npos, which the minimum turns into the line's length. "12
    // down" yields "12" at column 1 and "down" at column 4.
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    words.push_back({line.substr(at, end - at), at + 1});
    at = end;
  }
  return words;
}

bool PlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

std::string InputRecording::HeaderText() const {
  std::string out = std::string(kMagic) + "\n";
  out += "step " + Number(step) + "\n";
  out += "screen " + std::to_string(screenWidth) + " " + std::to_string(screenHeight) + "\n";
  out += "seed " + std::to_string(seed) + "\n";
  out += "clock " + std::to_string(clockUtcTicks) + " " + std::to_string(utcOffsetMinutes) + "\n";
  // As a JSON string the text has its line breaks escaped, so a store stays on one line. The name
  // is written bare and must hold no blank, since Parse ends it there.
  for (const auto& [name, text] : stores) out += "store " + name + " " + OrderedJson(text).dump() + "\n";
  return out;
}

// A press at the middle of a 1080 x 1920 screen on frame 120 reads "120 down 540 960"; kinds
// without a position end after the kind.
std::string InputRecording::EventLine(const RecordedEvent& e) {
  std::string line = std::to_string(e.frame) + " " + KindName(e.kind);
  if (HasPosition(e.kind)) line += " " + Number(e.position.x) + " " + Number(e.position.y);
  return line + "\n";
}

std::string InputRecording::ToText() const {
  std::string out = HeaderText();
  for (const RecordedEvent& e : events) out += EventLine(e);
  out += "end " + std::to_string(endFrame) + "\n";
  return out;
}

std::optional<InputRecording> InputRecording::Parse(const std::string& text, std::string& error) {
  if (text.size() > kLongestText) {
    error = "the recording is larger than 64 MiB";
    return std::nullopt;
  }
  InputRecording r;
  std::istringstream in(text);
  std::string line;
  std::size_t number = 0;
  bool ended = false;
  auto failAt = [&](std::size_t column, const std::string& why) {
    error = JsonPosition{number, column}.Describe() + ": " + why;
    return std::nullopt;
  };
  // The widest bound, so that a frame past the longest run gets a message of its own, not the one
  // for a malformed number.
  const long long kAnyNumber = std::numeric_limits<long long>::max();
  const std::string longestRun = "the longest run of " + std::to_string(kLastFrame) + " frames";
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A byte no message could show (a NUL would even cut it short) is refused where it is.
    if (const std::size_t column = FirstControlByteColumn(line)) return failAt(column, "a control byte in the line");
    if (number == 1) {
      if (line != kMagic) return failAt(1, "not a woffin input recording");
      continue;
    }
    const std::vector<Word> words = SplitWords(line);
    if (words.empty()) continue;
    if (ended) return failAt(words[0].column, "nothing may follow the end line");
    const std::string& first = words[0].text;
    // Each fault is placed at the word it is about; one that misses a word, after the last.
    auto word = [&](std::size_t i) { return i < words.size() ? words[i].column : line.size() + 1; };
    auto fail = [&](std::size_t i, const std::string& why) { return failAt(word(i), why); };
    // Counts the values after the first word: count(2) means three words. `arg` checks no index,
    // so a test of the size must stand before it.
    auto count = [&](std::size_t values) { return words.size() == values + 1; };
    auto arg = [&](std::size_t i) -> const std::string& { return words[i].text; };
    long long a = 0, b = 0;
    double x = 0, y = 0;
    if (first == "step") {
      if (!count(1) || !RealNumber(arg(1), 1e-4, 1, x)) return fail(1, "step needs a frame time in seconds");
      r.step = static_cast<float>(x);
    } else if (first == "screen") {
      if (!count(2) || !WholeNumber(arg(1), 1, 16384, a) || !WholeNumber(arg(2), 1, 16384, b))
        return fail(1, "screen needs a width and a height in pixels");
      r.screenWidth = static_cast<int>(a), r.screenHeight = static_cast<int>(b);
    } else if (first == "seed") {
      char* end = nullptr;
      // strtoull accepts a minus sign and wraps, so "-1" would become 18446744073709551615; the
      // sign is refused here.
      if (!count(1) || arg(1)[0] == '-') return fail(1, "seed needs a whole number");
      errno = 0;
      r.seed = std::strtoull(arg(1).c_str(), &end, 10);
      if (errno != 0 || end != arg(1).c_str() + arg(1).size()) return fail(1, "seed needs a whole number");
    } else if (first == "clock") {
      if (!count(2) || !WholeNumber(arg(1), 0, 3155378975999999999LL, a) || !WholeNumber(arg(2), -14 * 60, 14 * 60, b))
        return fail(1, "clock needs UTC ticks and an offset in minutes");
      r.clockUtcTicks = a, r.utcOffsetMinutes = static_cast<int>(b);
    } else if (first == "store") {
      if (words.size() < 2 || !PlainFileName(arg(1)) || arg(1).size() > kLongestStoreName)
        return fail(1, "store needs a plain file name");
      const std::string& name = arg(1);
      if (r.stores.count(name) != 0) return fail(1, "store " + name + " is given twice");
      if (r.stores.size() == kMostStores) return fail(1, "more than " + std::to_string(kMostStores) + " stores");
      // The text is the rest of the line: its columns follow the name's.
      const std::size_t before = words[1].column - 1 + name.size();
      const std::string_view json = std::string_view(line).substr(before);
      JsonReadResult value = ReadJson(json, kStoreTextLimits);
      if (!value.ok()) return failAt(before + value.error->column, "store " + name + ": " + value.error->message);
      if (!value.value.is_string()) return fail(2, "store needs its text as a JSON string");
      r.stores[name] = std::move(value.value.get_ref<std::string&>());
    } else if (first == "end") {
      if (!count(1) || !WholeNumber(arg(1), 0, kAnyNumber, a)) return fail(1, "end needs a frame number");
      if (a > kLastFrame) return fail(1, "end " + arg(1) + " is past " + longestRun);
      if (!r.events.empty() && a < r.events.back().frame) return fail(1, "the end comes before the last event");
      r.endFrame = a;
      ended = true;
    } else {
      RecordedEvent e;
      if (!WholeNumber(first, 1, kAnyNumber, a)) return fail(0, "unknown line");
      if (a > kLastFrame) return fail(0, "frame " + first + " is past " + longestRun);
      e.frame = a;
      // Several events may share a frame and keep their order. BeforeFrame walks the list once
      // from the front, so an event out of order would be delivered late.
      if (!r.events.empty() && e.frame < r.events.back().frame) return fail(0, "events must come in frame order");
      if (words.size() < 2) return fail(1, "an event needs its kind");
      const std::string& kind = arg(1);
      std::size_t args = 0;
      if (kind == "down") e.kind = RecordedEvent::Kind::Down, args = 2;
      else if (kind == "move") e.kind = RecordedEvent::Kind::Move, args = 2;
      else if (kind == "up") e.kind = RecordedEvent::Kind::Up, args = 2;
      else if (kind == "back") e.kind = RecordedEvent::Kind::Back;
      else if (kind == "focus" && count(2) && (arg(2) == "lost" || arg(2) == "gained")) {
        e.kind = arg(2) == "lost" ? RecordedEvent::Kind::FocusLost : RecordedEvent::Kind::FocusGained;
        args = 1;
      } else return fail(1, "unknown event \"" + kind + "\"");
      // Points at the first word too many, or past the line when one is missing: "12 back now" is
      // faulted at `now`, "12 down 5" just after the 5.
      if (!count(args + 1)) return fail(std::min(words.size(), args + 2), "wrong number of values for " + kind);
      if (HasPosition(e.kind)) {
        if (!RealNumber(arg(2), -1e6, 1e6, x)) return fail(2, "a position needs two numbers");
        if (!RealNumber(arg(3), -1e6, 1e6, y)) return fail(3, "a position needs two numbers");
        e.position = {static_cast<float>(x), static_cast<float>(y)};
      }
      r.events.push_back(e);
    }
  }
  if (number == 0) {
    error = "the recording is empty";
    return std::nullopt;
  }
  if (!ended) {
    ++number;
    return failAt(1, "the recording has no end line (cut short?)");
  }
  return r;
}

std::optional<InputRecording> InputRecording::Load(const std::string& path, std::string& error) {
  const TextFile file = ReadTextFile(path, kLongestText);
  if (!file.ok()) {
    error = path + ": " + file.error;
    return std::nullopt;
  }
  auto r = Parse(file.text, error);
  if (!r) error = path + ": " + error;
  return r;
}

bool InputRecorder::Open(const std::string& path, const InputRecording& header) {
  screenWidth_ = header.screenWidth;
  screenHeight_ = header.screenHeight;
  out_.open(path, std::ios::binary | std::ios::trunc);
  if (!out_) return false;
  out_ << header.HeaderText();
  out_.flush();
  return static_cast<bool>(out_);
}

void InputRecorder::Write(const RecordedEvent& event) {
  out_ << InputRecording::EventLine(event);
  // Flushed line by line, so a run that dies leaves its events in the file, though Parse will
  // refuse it without the end line.
  out_.flush();
}

void InputRecorder::FlushMove() {
  if (pendingMove_) Write(*pendingMove_);
  pendingMove_.reset();
}

// Holds one move back so that a later move of its frame can replace it; Sample keeps only the last
// position anyway. Moves to x 10, 14 and 20 and then an up, all in frame 8, become one move to 20
// and the up.
void InputRecorder::Take(const RecordedEvent& event) {
  if (event.kind == RecordedEvent::Kind::Move) {
    if (pendingMove_ && pendingMove_->frame != event.frame) FlushMove();
    pendingMove_ = event;  // a later move of the same frame replaces it
    return;
  }
  FlushMove();
  Write(event);
}

void InputRecorder::Attach(Engine& engine) {
  engine_ = &engine;
  // The observer holds the recorder and the engine by address, so neither may go while it is set.
  // It also replaces an observer set before.
  engine.input().SetObserver([this, &engine](const InputEvent& e) {
    RecordedEvent r;
    // BeforeFrame queues the events of frame N while the count is N - 1, so this relies on the
    // count having moved on before the sample.
    r.frame = engine.time().frameCount;
    // In the recording's screen, should the window have been resized since it began.
    const float sx = static_cast<float>(screenWidth_) / static_cast<float>(std::max(engine.screenWidth(), 1));
    const float sy = static_cast<float>(screenHeight_) / static_cast<float>(std::max(engine.screenHeight(), 1));
    // Recorded at 1080 wide and now shown at 540, the factor is 2 and x 100 is written as 200.
    r.position = {e.position.x * sx, e.position.y * sy};
    switch (e.kind) {
      case InputEventKind::PointerDown: r.kind = RecordedEvent::Kind::Down; break;
      case InputEventKind::PointerMove: r.kind = RecordedEvent::Kind::Move; break;
      case InputEventKind::PointerUp: r.kind = RecordedEvent::Kind::Up; break;
      case InputEventKind::BackKey: r.kind = RecordedEvent::Kind::Back; break;
    }
    Take(r);
  });
}

void InputRecorder::RecordFocus(Engine& engine, bool hasFocus) {
  // Focus changes reach the game between frames: they belong to the next one.
  Take({engine.time().frameCount + 1, hasFocus ? RecordedEvent::Kind::FocusGained : RecordedEvent::Kind::FocusLost, {}});
}

void InputRecorder::Finish(Engine& engine) {
  if (finished_ || !out_.is_open()) return;
  finished_ = true;
  // Must precede the end line, after which Parse accepts no event.
  FlushMove();
  engine.input().SetObserver({});
  engine_ = nullptr;
  out_ << "end " << engine.time().frameCount << "\n";
  out_.flush();
}

// After Finish the pointer is null and nothing is done. Without Finish the observer must go, since
// it would call into a destroyed recorder; the engine must still be alive here, and no end line is
// written.
InputRecorder::~InputRecorder() {
  if (engine_ != nullptr) engine_->input().SetObserver({});
}

bool InputReplay::BeforeFrame(Engine& engine) {
  const std::int64_t frame = engine.time().frameCount + 1;
  // With an end frame of 300, the call before frame 301 answers false and queues nothing, which
  // tells the caller to stop.
  if (frame > recording_.endFrame) return false;
  const float sx = static_cast<float>(engine.screenWidth()) / static_cast<float>(recording_.screenWidth);
  const float sy = static_cast<float>(engine.screenHeight()) / static_cast<float>(recording_.screenHeight);
  const auto& events = recording_.events;
  // `next_` is kept between calls, so an event is handed over once. Events of frames already past
  // are taken too, if the replay begins late.
  while (next_ < events.size() && events[next_].frame <= frame) {
    const RecordedEvent& e = events[next_++];
    const Vector2 p{e.position.x * sx, e.position.y * sy};
    switch (e.kind) {
      case RecordedEvent::Kind::Down: engine.input().Queue({InputEventKind::PointerDown, p}); break;
      case RecordedEvent::Kind::Move: engine.input().Queue({InputEventKind::PointerMove, p}); break;
      case RecordedEvent::Kind::Up: engine.input().Queue({InputEventKind::PointerUp, p}); break;
      case RecordedEvent::Kind::Back: engine.input().Queue({InputEventKind::BackKey, {}}); break;
      case RecordedEvent::Kind::FocusLost:
        // Focus acts at once, while pointer events wait for the frame's sample, so a focus change
        // takes effect before the presses of its frame.
        engine.SetApplicationFocus(false);
        engine.SetApplicationPause(true);
        break;
      case RecordedEvent::Kind::FocusGained:
        engine.SetApplicationPause(false);
        engine.SetApplicationFocus(true);
        break;
    }
  }
  return true;
}

}  // namespace woffin
