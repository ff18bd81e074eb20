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
constexpr std::size_t kLongestStore = 16u << 20;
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

std::string Number(double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.9g", v);
  return buffer;
}

bool WholeNumber(const std::string& word, long long low, long long high, long long& out) {
  if (word.empty()) return false;
  char* end = nullptr;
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
  for (const auto& [name, text] : stores) out += "store " + name + " " + OrderedJson(text).dump() + "\n";
  return out;
}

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
  int number = 0;
  bool ended = false;
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  auto failAt = [&](std::size_t column, const std::string& why) {
    error = "line " + std::to_string(number) + ", column " + std::to_string(column) + ": " + why;
    return std::nullopt;
  };
  const long long kAnyNumber = std::numeric_limits<long long>::max();
  const std::string longestRun = "the longest run of " + std::to_string(kLastFrame) + " frames";
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (number == 1) {
      if (line != kMagic) return fail("not a woffin input recording");
      continue;
    }
    if (line.empty()) continue;
    if (ended) return fail("nothing may follow the end line");
    std::istringstream words(line);
    std::string first;
    words >> first;
    std::vector<std::string> rest;
    if (first != "store")
      for (std::string w; words >> w;) rest.push_back(w);
    long long a = 0, b = 0;
    double x = 0, y = 0;
    if (first == "step") {
      if (rest.size() != 1 || !RealNumber(rest[0], 1e-4, 1, x)) return fail("step needs a frame time in seconds");
      r.step = static_cast<float>(x);
    } else if (first == "screen") {
      if (rest.size() != 2 || !WholeNumber(rest[0], 1, 16384, a) || !WholeNumber(rest[1], 1, 16384, b))
        return fail("screen needs a width and a height in pixels");
      r.screenWidth = static_cast<int>(a), r.screenHeight = static_cast<int>(b);
    } else if (first == "seed") {
      char* end = nullptr;
      if (rest.size() != 1 || rest[0].empty() || rest[0][0] == '-') return fail("seed needs a whole number");
      errno = 0;
      r.seed = std::strtoull(rest[0].c_str(), &end, 10);
      if (errno != 0 || end != rest[0].c_str() + rest[0].size()) return fail("seed needs a whole number");
    } else if (first == "clock") {
      if (rest.size() != 2 || !WholeNumber(rest[0], 0, 3155378975999999999LL, a) || !WholeNumber(rest[1], -14 * 60, 14 * 60, b))
        return fail("clock needs UTC ticks and an offset in minutes");
      r.clockUtcTicks = a, r.utcOffsetMinutes = static_cast<int>(b);
    } else if (first == "store") {
      std::string name;
      words >> name;
      std::string json;
      std::getline(words, json);
      if (!PlainFileName(name) || name.size() > kLongestStoreName) return fail("store needs a plain file name");
      if (r.stores.count(name) != 0) return fail("store " + name + " is given twice");
      if (r.stores.size() == kMostStores) return fail("more than " + std::to_string(kMostStores) + " stores");
      // The text is the rest of the line: its columns follow the name's.
      const std::size_t before = line.size() - json.size();
      JsonReadResult value = ReadJson(json, kStoreTextLimits);
      if (!value.ok()) return failAt(before + value.error->column, "store " + name + ": " + value.error->message);
      if (!value.value.is_string())
        return failAt(before + json.find_first_not_of(" \t") + 1, "store needs its text as a JSON string");
      r.stores[name] = std::move(value.value.get_ref<std::string&>());
    } else if (first == "end") {
      if (rest.size() != 1 || !WholeNumber(rest[0], 0, kAnyNumber, a)) return fail("end needs a frame number");
      if (a > kLastFrame) return fail("end " + rest[0] + " is past " + longestRun);
      if (!r.events.empty() && a < r.events.back().frame) return fail("the end comes before the last event");
      r.endFrame = a;
      ended = true;
    } else {
      RecordedEvent e;
      if (!WholeNumber(first, 1, kAnyNumber, a)) return fail("unknown line");
      if (a > kLastFrame) return fail("frame " + first + " is past " + longestRun);
      e.frame = a;
      if (!r.events.empty() && e.frame < r.events.back().frame) return fail("events must come in frame order");
      if (rest.empty()) return fail("an event needs its kind");
      const std::string& kind = rest[0];
      std::size_t args = 0;
      if (kind == "down") e.kind = RecordedEvent::Kind::Down, args = 2;
      else if (kind == "move") e.kind = RecordedEvent::Kind::Move, args = 2;
      else if (kind == "up") e.kind = RecordedEvent::Kind::Up, args = 2;
      else if (kind == "back") e.kind = RecordedEvent::Kind::Back;
      else if (kind == "focus" && rest.size() == 2 && (rest[1] == "lost" || rest[1] == "gained")) {
        e.kind = rest[1] == "lost" ? RecordedEvent::Kind::FocusLost : RecordedEvent::Kind::FocusGained;
        args = 1;
      } else return fail("unknown event \"" + kind + "\"");
      if (rest.size() != args + 1) return fail("wrong number of values for " + kind);
      if (HasPosition(e.kind)) {
        if (!RealNumber(rest[1], -1e6, 1e6, x) || !RealNumber(rest[2], -1e6, 1e6, y)) return fail("a position needs two numbers");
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
    return fail("the recording has no end line (cut short?)");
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
  out_.flush();
}

void InputRecorder::FlushMove() {
  if (pendingMove_) Write(*pendingMove_);
  pendingMove_.reset();
}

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
  engine.input().SetObserver([this, &engine](const InputEvent& e) {
    RecordedEvent r;
    r.frame = engine.time().frameCount;
    // In the recording's screen, should the window have been resized since it began.
    const float sx = static_cast<float>(screenWidth_) / static_cast<float>(std::max(engine.screenWidth(), 1));
    const float sy = static_cast<float>(screenHeight_) / static_cast<float>(std::max(engine.screenHeight(), 1));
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
  FlushMove();
  engine.input().SetObserver({});
  engine_ = nullptr;
  out_ << "end " << engine.time().frameCount << "\n";
  out_.flush();
}

InputRecorder::~InputRecorder() {
  if (engine_ != nullptr) engine_->input().SetObserver({});
}

bool InputReplay::BeforeFrame(Engine& engine) {
  const std::int64_t frame = engine.time().frameCount + 1;
  if (frame > recording_.endFrame) return false;
  const float sx = static_cast<float>(engine.screenWidth()) / static_cast<float>(recording_.screenWidth);
  const float sy = static_cast<float>(engine.screenHeight()) / static_cast<float>(recording_.screenHeight);
  const auto& events = recording_.events;
  while (next_ < events.size() && events[next_].frame <= frame) {
    const RecordedEvent& e = events[next_++];
    const Vector2 p{e.position.x * sx, e.position.y * sy};
    switch (e.kind) {
      case RecordedEvent::Kind::Down: engine.input().Queue({InputEventKind::PointerDown, p}); break;
      case RecordedEvent::Kind::Move: engine.input().Queue({InputEventKind::PointerMove, p}); break;
      case RecordedEvent::Kind::Up: engine.input().Queue({InputEventKind::PointerUp, p}); break;
      case RecordedEvent::Kind::Back: engine.input().Queue({InputEventKind::BackKey, {}}); break;
      case RecordedEvent::Kind::FocusLost:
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
