/*
 * Carries out a text script against a headless host, one line at a time. RunFile reads a file
 * whole and hands its text to Run, which checks a raw line and passes it to RunLine; RunLine
 * splits off the first word and picks the handler by it. Handlers return false with a bare reason,
 * to which Run adds the script's name, the line and the column. Pointer commands queue their
 * events and then step the host, because an event has no effect until a frame samples it. Tap and
 * the listing share one reachability test, but Tap first scrolls the widget into view.
 */
#include "platform/headless/ScriptDriver.h"

#include <cmath>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>

#include "platform/clock/Clock.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/json/TextFile.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ScenePath.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PagedView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace woffin {

namespace {

// Twelve moves of one frame make the 0.2 s slide; the press and the release take a frame apiece
// besides, so a drag lasts 14 frames.
constexpr int kDragFrames = 12;
// A day, which is 5,184,000 frames at 60 a second. RunLine's message spells the limit out as
// 86400, so the two change together.
constexpr double kLongestWait = 24 * 3600;
// A script is a page of commands; an object path is a few dozen bytes.
constexpr std::size_t kLongestScript = 1 << 20;
constexpr std::size_t kLongestLine = 4096;

// At most this much of a line is shown in a message: a line too long is named, not echoed.
constexpr std::size_t kShownLine = 160;

// The line as a message may show it: control bytes written as \xNN, and a long line cut short
// with its length said.
std::string Printable(const std::string& line) {
  std::string out;
  for (std::size_t i = 0; i < line.size() && i < kShownLine; ++i) {
    const char c = line[i];
    if (IsControlByte(c)) {
      // Unsigned, so that the shift and the mask give two indexes from 0 to 15 even where char is
      // signed: byte 0x1B gives 1 and 11, shown as \x1b.
      const auto byte = static_cast<unsigned char>(c);
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  if (line.size() > kShownLine) out += "... (" + std::to_string(line.size()) + " bytes)";
  return out;
}
constexpr double kLongestClockMove = 3660.0 * 24 * 3600;  // ten years, whichever way

std::string Trim(const std::string& s) {
  const std::size_t a = s.find_first_not_of(" \t\r");
  // An all-blank string needs its own return, since substr throws when it is asked to start at
  // npos.
  if (a == std::string::npos) return {};
  const std::size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// Runs of blanks count as one break, so no word is empty; MoveClock relies on that when it reads
// the first character of its argument.
std::vector<std::string> Words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// A finite number written whole ("12", "-3.5"); nothing else.
bool ParseNumber(const std::string& word, double& value) {
  if (word.empty()) return false;
  char* end = nullptr;
  // strtod stops at the first character it cannot use, so "12abc" leaves `end` short of the word's
  // end. It also reads "inf" and "nan" and turns "1e999" into infinity, which the finite test
  // refuses. `value` may be changed even when the answer is false.
  value = std::strtod(word.c_str(), &end);
  return end == word.c_str() + word.size() && std::isfinite(value);
}

bool IsInSubtree(const GameObject& object, const GameObject& root) {
  for (const GameObject* go = &object; go != nullptr; go = go->parentObject())
    if (go == &root) return true;
  return false;
}

// Empty when a press at the widget's centre reaches the widget (or a part of it); otherwise why not.
std::string WhyNotPressable(Engine& engine, GameObject& widget) {
  const RectTransform* rt = widget.GetComponent<RectTransform>();
  if (rt == nullptr) return {};
  const Graphic* top = EventSystem::GraphicAt(engine, rt->ScreenCentre());
  if (top == nullptr) return "it takes no press";
  if (!IsInSubtree(top->gameObject(), widget)) return "it is covered by " + ScenePathOf(top->gameObject());
  return {};
}

// The first text under a widget, to show with it in a listing.
const Text* LabelOf(GameObject& object) {
  const Text* found = nullptr;
  object.ForEachInHierarchy(
      [&](GameObject& go) {
        if (found == nullptr)
          if (const Text* t = go.GetComponent<Text>(); t && !t->text().empty()) found = t;
      },
      false);
  return found;
}

}  // namespace

ScriptDriver::ScriptDriver(HeadlessHost& host, std::ostream& out) : host_(host), out_(out) {}

// A second registration of a name replaces the first. RunLine tries its built-in commands before
// this map, so a verb named `tap` would not be reached. A name is one word: "ad reward" runs the
// verb `ad` with the argument `reward`.
void ScriptDriver::RegisterVerb(const std::string& name, Verb verb) { verbs_[name] = std::move(verb); }

// The text is read in full before the first command runs, so a file that cannot be read leaves the
// game untouched. That error carries the path without a line number.
bool ScriptDriver::RunFile(const std::string& path, std::string& error) {
  const TextFile file = ReadTextFile(path, kLongestScript);
  if (!file.ok()) {
    error = path + ": " + file.error;
    return false;
  }
  std::istringstream in(file.text);
  return Run(in, path, error);
}

bool ScriptDriver::Run(std::istream& script, const std::string& name, std::string& error) {
  std::string line;
  for (std::size_t number = 1; std::getline(script, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto fail = [&](std::size_t column, const std::string& why) {
      error = name + ":" + std::to_string(number) + ":" + std::to_string(column) + ": " + Printable(Trim(line)) + ": " + why;
      return false;
    };
    if (line.size() > kLongestLine) return fail(kLongestLine + 1, "longer than " + std::to_string(kLongestLine) + " bytes");
    // A NUL would cut the message short, and no command holds a control byte.
    if (const std::size_t column = FirstControlByteColumn(line)) return fail(column, "a control byte in the line");
    std::string lineError;
    // A line that fails has a non-blank character, because RunLine passes blank lines, so the
    // search finds one: for "  tap X" the column is 3.
    if (!RunLine(line, lineError)) return fail(line.find_first_not_of(" \t") + 1, lineError);
    // Asked only once the line has passed, so a command that fails as the game quits still fails
    // the script.
    if (stopped_ && stopped_()) {
      out_ << name << ":" << number << ": the game quit; the script ends here\n";
      return true;
    }
  }
  return true;
}

// The form is checked before the clock, so a malformed command gets the same message in any run.
// In `return error = ..., false` the comma sets the error first and then returns false; the
// handlers below use it too.
bool ScriptDriver::MoveClock(const std::vector<std::string>& args, std::string& error) {
  double seconds = 0;
  // The sign is required, so a script says which way the clock goes.
  if (args.size() != 1 || (args[0][0] != '+' && args[0][0] != '-') || !ParseNumber(args[0], seconds) ||
      std::abs(seconds) > kLongestClockMove)
    return error = "clock needs +SECONDS or -SECONDS, at most ten years", false;
  if (clock_ == nullptr) return error = "this run has no clock to move", false;
  clock_->Advance(TimeSpan::FromSeconds(seconds));
  return true;
}

bool ScriptDriver::RunLine(const std::string& raw, std::string& error) {
  const std::string line = Trim(raw);
  if (line.empty() || line[0] == '#') return true;
  const std::size_t space = line.find_first_of(" \t");
  const std::string verb = line.substr(0, space);
  const std::string rest = space == std::string::npos ? std::string{} : Trim(line.substr(space + 1));
  // Paths may hold spaces, so tap and expect take `rest` and the others take `args`: "tap
  // Canvas/Lose Panel" gives the rest "Canvas/Lose Panel" but two words.
  const std::vector<std::string> args = Words(rest);
  Engine& engine = host_.engine();

  if (verb == "tap") {
    if (rest.empty()) return error = "tap needs an object path", false;
    return Tap(rest, error);
  }
  if (verb == "drag") return Drag(args, error);
  if (verb == "wait") {
    double seconds = 0;
    if (args.size() != 1 || !ParseNumber(args[0], seconds) || seconds < 0 || seconds > kLongestWait)
      return error = "wait needs a number of seconds from 0 to 86400", false;
    // Time is rounded up to whole frames: 0.5 s steps 30 frames, 0.01 s steps one and 0 steps
    // none.
    host_.StepSeconds(seconds, kFrame);
    return true;
  }
  if (verb == "back") {
    if (!args.empty()) return error = "back takes nothing after it", false;
    host_.pointer().PressBack();
    host_.Step(kFrame);
    return true;
  }
  if (verb == "focus") {
    if (args.size() != 1 || (args[0] != "lost" && args[0] != "gained"))
      return error = "focus needs lost or gained", false;
    // As the window does: losing focus pauses, gaining it resumes.
    if (args[0] == "lost") {
      engine.SetApplicationFocus(false);
      engine.SetApplicationPause(true);
    } else {
      engine.SetApplicationPause(false);
      engine.SetApplicationFocus(true);
    }
    host_.Step(kFrame);
    return true;
  }
  if (verb == "expect") return Expect(rest, error);
  if (verb == "shot") {
    if (args.size() != 1) return error = "shot needs one file name", false;
    if (!shot_) return error = "this run cannot render pictures", false;
    return shot_(args[0], error);
  }
  if (verb == "clock") return MoveClock(args, error);
  if (verb == "list") {
    if (!args.empty()) return error = "list takes nothing after it", false;
    List();
    return true;
  }
  if (auto it = verbs_.find(verb); it != verbs_.end()) return it->second(args, error);
  error = "unknown command \"" + verb + "\"";
  return false;
}

GameObject* ScriptDriver::ObjectAt(const std::string& path, std::string& error) {
  const std::vector<GameObject*> found = FindAllByScenePath(host_.engine(), path);
  if (found.empty()) return error = "unknown object path", nullptr;
  // A path that names several objects would act on whichever comes first: say so instead.
  if (found.size() > 1)
    return error = "ambiguous object path: it names " + std::to_string(found.size()) +
                   " objects of the same name; name one of them", nullptr;
  return found.front();
}

// Existence and visibility come first, then scrolling, then the reachability test, since a widget
// scrolled out of view could fail that test before its list is moved.
bool ScriptDriver::Tap(const std::string& path, std::string& error) {
  Engine& engine = host_.engine();
  GameObject* object = ObjectAt(path, error);
  if (object == nullptr) return false;
  if (!object->activeInHierarchy()) return error = "it is hidden", false;
  if (const RectTransform* rt = object->GetComponent<RectTransform>()) {
    // In a scrolling list, the widget is brought into view first, as a finger would scroll to it.
    for (GameObject* up = object->parentObject(); up != nullptr; up = up->parentObject())
      if (ScrollView* list = up->GetComponent<ScrollView>(); list != nullptr && list->isActiveAndEnabled()) {
        // The search climbs past disabled lists and ends at the first enabled one; a list further
        // out stays where it is.
        list->StopMovement();
        list->ScrollTo(*rt);
        break;
      }
    // The press must reach the widget, as a finger's would.
    if (const std::string why = WhyNotPressable(engine, *object); !why.empty()) return error = why, false;
    // Presses in one frame and releases in the next. The result can be ignored, as the rectangle
    // it depends on was found above.
    host_.TapAt(*object, kFrame);
    return true;
  }
  Camera* camera = Camera::main();
  if (camera == nullptr) return error = "no camera shows it", false;
  const Vector3 p = camera->WorldToScreenPoint(object->transform().position());
  host_.TapAt({p.x, p.y}, kFrame);
  return true;
}

bool ScriptDriver::Drag(const std::vector<std::string>& words, std::string& error) {
  double v[4];
  if (words.size() != 4) return error = "drag needs X1 Y1 X2 Y2", false;
  for (int i = 0; i < 4; ++i)
    if (!ParseNumber(words[static_cast<std::size_t>(i)], v[i])) return error = "drag needs X1 Y1 X2 Y2 as numbers", false;
  Engine& engine = host_.engine();
  auto screen = [&](double x, double y) {
    return Canvas::CanvasToScreen({static_cast<float>(x), static_cast<float>(y)}, engine.screenWidth(), engine.screenHeight());
  };
  // All four numbers are parsed by now, so a bad one leaves the pointer untouched. The press gets
  // a frame of its own, so the game sees it at the start point.
  host_.pointer().Press(screen(v[0], v[1]));
  host_.Step(kFrame);
  for (int i = 1; i <= kDragFrames; ++i) {
    // Runs from 1/12 to 1, so the last move lands on the end point: from x 540 to 900 the moves go
    // to 570, 600 and on to 900.
    const double t = static_cast<double>(i) / kDragFrames;
    host_.pointer().MoveTo(screen(v[0] + (v[2] - v[0]) * t, v[1] + (v[3] - v[1]) * t));
    host_.Step(kFrame);
  }
  host_.pointer().Release(screen(v[2], v[3]));
  host_.Step(kFrame);
  return true;
}

bool ScriptDriver::Expect(const std::string& rest, std::string& error) {
  // Split at the last blank, because the path may hold spaces: "Canvas/Lose Panel hidden" gives
  // the path "Canvas/Lose Panel".
  const std::size_t space = rest.find_last_of(" \t");
  if (space == std::string::npos) return error = "expect needs an object path and shown or hidden", false;
  const std::string path = Trim(rest.substr(0, space));
  const std::string state = rest.substr(space + 1);
  if (state != "shown" && state != "hidden") return error = "expect needs shown or hidden at the end", false;
  GameObject* object = ObjectAt(path, error);
  if (object == nullptr) return false;
  // Only the active state is asked, as the last command left it, so a covered widget still counts
  // as shown.
  const bool shown = object->activeInHierarchy();
  if (shown == (state == "shown")) return true;
  error = shown ? "it is shown" : "it is hidden";
  return false;
}

void ScriptDriver::List() {
  for (const auto& root : host_.engine().roots()) {
    root->ForEachInHierarchy(
        [&](GameObject& go) {
          std::string state;
          if (const Button* b = go.GetComponent<Button>(); b && b->IsInteractable()) {
            // A button under a popup or an advert is shown but a tap would not reach it.
            const std::string why = WhyNotPressable(host_.engine(), go);
            state = why.empty() ? "button" : "covered (" + why + ")";
          } else if (const ScrollView* s = go.GetComponent<ScrollView>(); s && s->isActiveAndEnabled()) {
            std::ostringstream text;
            text.precision(2);
            text << std::fixed << "scroll " << s->normalizedPosition();
            state = text.str();
          } else if (const PagedView* p = go.GetComponent<PagedView>(); p && p->isActiveAndEnabled()) {
            // Pages are counted from 0 inside and from 1 in the listing: index 0 of 3 prints
            // "pages 1/3".
            state = "pages " + std::to_string(p->currentPage() + 1) + "/" + std::to_string(p->pageCount());
          }
          if (state.empty()) return;
          out_ << ScenePathOf(go) << "  " << state;
          if (const Text* label = LabelOf(go)) out_ << "  \"" << label->text() << "\"";
          out_ << "\n";
        },
        false);
  }
  out_.flush();
}

}  // namespace woffin
