// Recorded input: a run recorded frame by frame plays back to the same state; recordings read
// back what was written, and broken ones are refused with the line and column named.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/ui/WidgetFixture.h"
#include "platform/input/InputRecording.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/ScrollView.h"
#include "support/TempDirectory.h"

namespace woffin {
namespace {

using widget_test::UiScene;

// Two buttons and a list to fling: the state a replay must reproduce.
struct Board : UiScene {
  // The buttons get these counters by reference, so a test can compare two plain numbers after a
  // run.
  int left = 0, right = 0;
  ScrollView* list = nullptr;
  Board() {
    MakeButton("Left", {200, 200}, {200, 120}, left);
    MakeButton("Right", {880, 200}, {200, 120}, right);
    RectTransform& viewport = Element("List", nullptr, {0.5f, 0.5f}, {0, 0}, {600, 800});
    BuildScope scope(host.engine());
    viewport.gameObject().AddComponent<Image>();
    list = &viewport.gameObject().AddComponent<ScrollView>();
    GameObject& content = GameObject::Create("Content", &viewport.gameObject());
    auto& rect = content.AddComponent<RectTransform>();
    // Content 3000 tall in a viewport 800 tall gives the list room to travel when it is flung.
    rect.SetSizeDelta({0, 3000});
    list->SetContent(&rect);
  }
};

// Only builds the path and creates nothing. The process id keeps test processes that run at the
// same time out of each other's file: "recording.txt" in process 42 gives
// woffin-test-recording.txt-42.
std::filesystem::path Scratch(const char* name) {
  std::string file = "woffin-test-";
  file += name;
  file += "-" + std::to_string(::getpid());
  return std::filesystem::temp_directory_path() / file;
}

// The run is recorded inside its own block, and its three results are copied out before the board
// goes away. The file is then loaded and played into a second, fresh board, so the recording is
// what carries the first run over to the second.
TEST(InputRecording, AReplayReachesTheStateTheRecordedRunReached) {
  const auto path = Scratch("recording.txt");
  InputRecording header;
  header.seed = 7;
  // The line breaks, quotes and backslashes in this text must be escaped on the way out and
  // restored on the way in for the stores to compare equal below.
  header.stores["preferences.json"] = "{\n  \"PlayerData\": \"{\\\"coin\\\":5}\"\n}";
  float recordedOffset = 0;
  int recordedLeft = 0, recordedRight = 0;
  {
    Board board;
    InputRecorder recorder;
    ASSERT_TRUE(recorder.Open(path.string(), header));
    recorder.Attach(board.host.engine());
    board.Tap({200, 200});
    board.Frames(7);
    board.Drag({540, 800}, {540, 1150}, 4);  // a fling
    board.Frames(20);
    // A mouse sends many moves a frame: the last one is what counts.
    board.host.pointer().MoveTo(board.ToScreen({100, 1800}));
    board.host.pointer().MoveTo(board.ToScreen({300, 1700}));
    // No frame runs between these calls, so two moves, a press and two more moves fall into one
    // frame. One move may remain on each side of the press: (300, 1700), then the press, then
    // (875, 205).
    board.host.pointer().Press(board.ToScreen({880, 200}));
    board.host.pointer().MoveTo(board.ToScreen({870, 210}));
    board.host.pointer().MoveTo(board.ToScreen({875, 205}));
    board.Frames(1);
    board.Release({880, 200});
    board.Tap({200, 200});
    board.host.pointer().PressBack();
    board.Frames(10);
    // Finish comes after the last frames, since the end frame is compared below with the number of
    // frames the replay runs, and inside the block, since it needs the board's engine.
    recorder.Finish(board.host.engine());
    recordedOffset = board.list->offset();
    recordedLeft = board.left;
    recordedRight = board.right;
  }
  // The two taps on the left button and the press and release on the right one must have counted
  // here. Otherwise a replay that did nothing would match a recording that did nothing.
  ASSERT_EQ(recordedLeft, 2);
  ASSERT_EQ(recordedRight, 1);
  ASSERT_GT(recordedOffset, 300) << "the fling moved the list past the drag";

  std::string error;
  auto recording = InputRecording::Load(path.string(), error);
  ASSERT_TRUE(recording) << error;
  EXPECT_EQ(recording->seed, 7u);
  EXPECT_EQ(recording->stores, header.stores);
  // One move line per frame at most, and the moves around a press keep their order.
  for (std::size_t i = 1; i < recording->events.size(); ++i) {
    const auto& a = recording->events[i - 1];
    const auto& b = recording->events[i];
    EXPECT_FALSE(a.kind == RecordedEvent::Kind::Move && b.kind == RecordedEvent::Kind::Move && a.frame == b.frame) << i;
  }
  Board replayed;
  // The recording is moved into the replay, so from here on it is read through replay.recording().
  InputReplay replay(std::move(*recording));
  int frames = 0;
  // BeforeFrame must come before each Step: it hands over the events due in the coming frame, and
  // its false result ends the run.
  while (replay.BeforeFrame(replayed.host.engine())) {
    // The recorded frame time is used, because a fling advanced in steps of another length could
    // come to rest elsewhere.
    replayed.host.Step(replay.recording().step);
    ++frames;
  }
  EXPECT_EQ(frames, replay.recording().endFrame);
  EXPECT_EQ(replayed.left, recordedLeft);
  EXPECT_EQ(replayed.right, recordedRight);
  EXPECT_FLOAT_EQ(replayed.list->offset(), recordedOffset);
  std::filesystem::remove(path);
}

TEST(InputRecording, BrokenRecordingsAreRefusedNamingTheLineAndColumn) {
  const std::string head = "woffin-input 1\nstep 0.0166667\nscreen 540 960\nseed 1\nclock 0 0\n";
  std::string manyStores;
  for (int i = 0; i < 17; ++i) manyStores += "store s" + std::to_string(i) + ".json \"\"\n";
  struct Case {
    const char* name;
    std::string text;
    std::string error;
  };
  // The whole message is compared, so each column must be exact. For the store that is too long,
  // the contents begin at column 15 and run for 16777217 bytes, which puts the closing quote at
  // column 16777232. The end 4294967298 would become 2 if it were cut to 32 bits. The text with a
  // NUL is given its length of 18, since a plain literal would stop at that byte.
  const Case cases[] = {
      {"not a recording", "hello\n", "line 1, column 1: not a woffin input recording"},
      {"cut short", head + "3 down 1 2\n", "line 7, column 1: the recording has no end line (cut short?)"},
      {"events out of order", head + "5 down 1 2\n4 up 1 2\nend 9\n", "line 7, column 1: events must come in frame order"},
      {"an unknown event", head + "5 jump\nend 9\n", "line 6, column 3: unknown event \"jump\""},
      {"a position missing", head + "5 down 1\nend 9\n", "line 6, column 9: wrong number of values for down"},
      {"a frame time of nothing", "woffin-input 1\nstep 0\nend 1\n", "line 2, column 6: step needs a frame time in seconds"},
      {"an end before the events", head + "5 back\nend 4\n", "line 7, column 5: the end comes before the last event"},
      {"an end that never comes", head + "end 4294967298\n",
       "line 6, column 5: end 4294967298 is past the longest run of 5184000 frames"},
      {"an end a frame too late", head + "end 5184001\n", "line 6, column 5: end 5184001 is past the longest run of 5184000 frames"},
      {"an end past any number", head + "end 99999999999999999999\n", "line 6, column 5: end needs a frame number"},
      {"an event a frame too late", head + "5184001 back\nend 5184001\n",
       "line 6, column 1: frame 5184001 is past the longest run of 5184000 frames"},
      {"a store outside the folder", head + "store ../x.json \"{}\"\nend 9\n", "line 6, column 7: store needs a plain file name"},
      {"a store name too long", head + "store " + std::string(256, 'n') + " \"\"\nend 9\n",
       "line 6, column 7: store needs a plain file name"},
      {"a store that is not a string", head + "store a.json {}\nend 9\n",
       "line 6, column 14: store needs its text as a JSON string"},
      {"a store cut short", head + "store a.json \"{\\\"x\\\": 1\nend 9\n",
       "line 6, column 24: store a.json: the text ends inside a string"},
      {"a store with an unknown escape", head + "store a.json \"{\\q}\"\nend 9\n",
       "line 6, column 17: store a.json: unknown escape"},
      {"a store with text after it", head + "store a.json \"{}\" \"\"\nend 9\n",
       "line 6, column 19: store a.json: '\"' where the end of the text was expected"},
      {"a store too long", head + "store a.json \"" + std::string((16u << 20) + 1, 'x') + "\"\nend 9\n",
       "line 6, column 16777232: store a.json: string longer than 16777216 bytes"},
      {"a store given twice", head + "store a.json \"1\"\nstore a.json \"2\"\nend 9\n",
       "line 7, column 7: store a.json is given twice"},
      {"more stores than the game keeps", head + manyStores + "end 9\n", "line 22, column 7: more than 16 stores"},
      {"a position that is not a number", head + "5 up 1 far\nend 9\n", "line 6, column 8: a position needs two numbers"},
      {"a value too many", head + "5 back 3\nend 9\n", "line 6, column 8: wrong number of values for back"},
      {"a line after the end", head + "end 9\n\n  4 back\n", "line 8, column 3: nothing may follow the end line"},
      // A NUL byte would cut a message short: it is refused where it stands.
      {"a NUL in an event", head + std::string("5 do\0wn 1 2\nend 9\n", 18), "line 6, column 5: a control byte in the line"},
      {"a control byte in a store line", head + "store a.json \"\x7f\"\nend 9\n",
       "line 6, column 15: a control byte in the line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(InputRecording::Parse(c.text, error));
    EXPECT_EQ(error, c.error);
  }

  std::string error;
  // The last permitted frame is accepted for an event and for the end alike, and an event may fall
  // on the end frame itself.
  const auto longest = InputRecording::Parse(head + "5184000 back\nend 5184000\n", error);
  ASSERT_TRUE(longest) << error;
  EXPECT_EQ(longest->endFrame, 5184000);
}

TEST(InputRecording, AFileThatCannotBeReadIsRefusedNamingIt) {
  testing::TempDirectory dir;
  struct Case {
    std::string path;
    std::string error;
  };
  const Case cases[] = {
      {(dir / "missing.txt").string(), (dir / "missing.txt").string() + ": does not exist"},
      {dir.path().string(), dir.path().string() + ": is not a regular file"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(InputRecording::Load(c.path, error)) << c.path;
    EXPECT_EQ(error, c.error);
  }
  // A fault in the text itself also gets the path put before it when it is met through Load, with
  // the line and column after.
  const auto broken = dir / "broken.txt";
  testing::WriteText(broken, "woffin-input 1\nstore a.json {}\nend 1\n");
  std::string error;
  EXPECT_FALSE(InputRecording::Load(broken.string(), error));
  EXPECT_EQ(error, broken.string() + ": line 2, column 14: store needs its text as a JSON string");
}

TEST(InputRecording, TextReadsBackAsWritten) {
  InputRecording r;
  r.step = 0.02f;
  r.screenWidth = 1080;
  r.screenHeight = 1920;
  // The largest unsigned 64-bit number would not survive a detour through a signed integer or a
  // double.
  r.seed = 18446744073709551615ull;
  r.clockUtcTicks = 638712345678900000;
  r.utcOffsetMinutes = -300;
  // A raw line break would end the store line and the byte 01 would be refused as a control byte,
  // so both have to be written as escapes. The accented letter is two bytes of UTF-8.
  r.stores["savefile.json"] = "{\"a\": \"line\\nbreak\", \"b\": 2}\n";
  r.stores["preferences.json"] = "{\"name\": \"Chlo\xc3\xa9\", \"tab\": \"\t\", \"bell\": \"\x01\"}";
  // Three events share frame 9 and must come back in this order. The coordinates are exact in
  // binary, so the events can be compared with plain equality.
  r.events = {{3, RecordedEvent::Kind::Down, {10.25f, 20.5f}}, {4, RecordedEvent::Kind::Move, {11, 21}},
              {6, RecordedEvent::Kind::Up, {12, 22}},          {9, RecordedEvent::Kind::Back, {}},
              {9, RecordedEvent::Kind::FocusLost, {}},        {9, RecordedEvent::Kind::FocusGained, {}}};
  r.endFrame = 12;
  std::string error;
  auto back = InputRecording::Parse(r.ToText(), error);
  ASSERT_TRUE(back) << error;
  EXPECT_FLOAT_EQ(back->step, r.step);
  EXPECT_EQ(back->screenWidth, 1080);
  EXPECT_EQ(back->seed, r.seed);
  EXPECT_EQ(back->clockUtcTicks, r.clockUtcTicks);
  EXPECT_EQ(back->utcOffsetMinutes, -300);
  EXPECT_EQ(back->stores, r.stores);
  EXPECT_EQ(back->events, r.events);
  EXPECT_EQ(back->endFrame, 12);
}

}  // namespace
}  // namespace woffin
