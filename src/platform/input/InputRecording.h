#pragma once
// Recorded input: what a player did in the window, frame by frame, small and in plain text, so
// that a run can be played back exactly (a bug report becomes a test). A recorded run steps the
// game by a fixed frame time, its clock follows the frames and its random source starts from a
// recorded seed; the record's store files are kept as they were at the start. Played back with
// the same steps, clock, seed and stores, the game sees the same input on the same frames and
// ends with the same player record, headless or in a window.
//
//   woffin-input 1
//   step 0.0166667              frame time in seconds
//   screen 540 960              the screen the positions are in (pixels, origin bottom-left)
//   seed 1234
//   clock 638712345678900000 60  UTC ticks at the first frame, local offset in minutes
//   store preferences.json "{...}"   a store file at the start, as a JSON string
//   12 down 270 480             frame number, event, position
//   13 move 280 470
//   20 up 300 460
//   31 back
//   40 focus lost               (and "focus gained")
//   end 900                     the last frame of the run

#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/Input.h"

namespace woffin {

class Engine;

struct RecordedEvent {
  enum class Kind { Down, Move, Up, Back, FocusLost, FocusGained };
  std::int64_t frame = 0;
  Kind kind = Kind::Down;
  Vector2 position{};
  friend bool operator==(const RecordedEvent&, const RecordedEvent&) = default;
};

struct InputRecording {
  // The longest store text a recording keeps (the reader refuses a longer one).
  static constexpr std::size_t kLongestStoreText = 16u << 20;

  float step = 1.0f / 60.0f;
  int screenWidth = 540, screenHeight = 960;
  std::uint64_t seed = 0;
  std::int64_t clockUtcTicks = 0;
  int utcOffsetMinutes = 0;
  std::map<std::string, std::string> stores;  // file name -> its text
  std::vector<RecordedEvent> events;          // in frame order
  std::int64_t endFrame = 0;

  std::string HeaderText() const;
  static std::string EventLine(const RecordedEvent& event);
  std::string ToText() const;
  // Reads a recording; nothing, with `error` naming the line and the column of the fault, when
  // the text is not one (a control byte, a NUL above all, is refused where it stands). Store names are plain file names (no folders), each
  // given once, at most 16 of them, each text at most 16 MiB; no frame, the end included, may be
  // past 5,184,000 (a day at 60 frames a second), so that a replay always ends.
  static std::optional<InputRecording> Parse(const std::string& text, std::string& error);
  // Reads a regular file of at most 64 MiB; `error` then begins with the path.
  static std::optional<InputRecording> Load(const std::string& path, std::string& error);
};

// Writes the input an engine samples to a file as it happens (each line flushed, so a crash
// keeps what came before). Moves within one frame are kept as the last of them, which is all
// the frame's sample keeps of them too. Attach after the header is known; Finish at the end of
// the run.
class InputRecorder {
 public:
  // False when the file cannot be written.
  bool Open(const std::string& path, const InputRecording& header);
  // Observes the engine's input from its next sample on.
  void Attach(Engine& engine);
  void RecordFocus(Engine& engine, bool hasFocus);
  void Finish(Engine& engine);
  ~InputRecorder();

 private:
  void Write(const RecordedEvent& event);
  void Take(const RecordedEvent& event);
  void FlushMove();
  std::ofstream out_;
  std::optional<RecordedEvent> pendingMove_;
  Engine* engine_ = nullptr;
  int screenWidth_ = 1, screenHeight_ = 1;
  bool finished_ = false;
};

// Feeds a recording back into an engine: call BeforeFrame before each Frame(step).
class InputReplay {
 public:
  explicit InputReplay(InputRecording recording) : recording_(std::move(recording)) {}
  const InputRecording& recording() const { return recording_; }
  // Queues the next frame's input (positions scaled to the engine's screen) and applies its
  // focus changes; false once the recording's last frame has run.
  bool BeforeFrame(Engine& engine);

 private:
  InputRecording recording_;
  std::size_t next_ = 0;
};

}  // namespace woffin
