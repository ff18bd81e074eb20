#pragma once
// Drives a headless game from a text script, one command a line, through the real pointer and
// the frame loop, for tests, tools and `woffin --headless --script FILE`:
//
//   tap <object path>             press and release on the object (a widget's centre, or a world
//                                 object's position through the main camera); a widget in a
//                                 scrolling list is first scrolled into view (the nearest list
//                                 over it, as little as needed); fails when the object is hidden
//                                 or something else would take the press
//   drag X1 Y1 X2 Y2              press, slide for 0.2 s and release, in reference canvas units
//                                 (1080 x 1920, origin bottom-left; on a 9:16 screen world point
//                                 (x, y) is (540 + 100 x, 960 + 100 y))
//   wait SECONDS                  steps frames of 1/60 s
//   back                          the back key
//   focus lost|gained             the application loses or regains focus (and pauses, resumes)
//   expect <object path> shown|hidden
//   shot FILE.png                 an offscreen picture (when the host gave a way to render)
//   list                          prints the path and state of every shown, interactable widget;
//                                 a button that a tap would not reach (under a popup or an
//                                 advert) is listed as "covered (it is covered by PATH)"
//   clock +SECONDS | -SECONDS     moves the game's date-time clock on or back (when the run gave
//                                 the driver one, SetClock); no frame passes
//   <verb> ARGS...                a verb the game registered ("hints", "ad reward")
//
// Blank lines and lines starting with '#' are skipped. Object paths are scene paths (ScenePath.h)
// and may contain spaces; `tap` and `expect` refuse a path that names several objects (siblings
// of the same name on the way) as ambiguous rather than act on the first. A script file is a regular file of at most 1 MiB, each line at most
// 4096 bytes with no control byte but tabs (a NUL is refused where it stands). The first failing
// line stops the run: the message names the script, the line and the column of the command (or
// of the byte at fault), then the line ("level.txt:4:1: expect Canvas/LosePanel shown: it is
// hidden").

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace woffin {

class GameObject;
class HeadlessHost;
class ManualClock;

class ScriptDriver {
 public:
  ScriptDriver(HeadlessHost& host, std::ostream& out);

  // A game verb: gets the words after the verb; false with `error` set when it fails.
  using Verb = std::function<bool(const std::vector<std::string>& args, std::string& error)>;
  void RegisterVerb(const std::string& name, Verb verb);
  // Renders the host's engine to a PNG; false with `error` set when it cannot.
  using Shot = std::function<bool(const std::string& file, std::string& error)>;
  void SetShot(Shot shot) { shot_ = std::move(shot); }
  // The date-time clock that `clock` moves; it must outlive the driver's runs.
  void SetClock(ManualClock* clock) { clock_ = clock; }
  // Asked after every line: once it answers true (the game quit) the script ends there, passed,
  // with a note of the line on the output; the lines after it are not run.
  void SetStopWhen(std::function<bool()> stopped) { stopped_ = std::move(stopped); }

  // Runs a script. Returns true when every line passed; otherwise false with `error` naming the
  // script (`name`), the line and the column.
  bool Run(std::istream& script, const std::string& name, std::string& error);
  bool RunFile(const std::string& path, std::string& error);
  // One command; false with `error` set (without the line's name).
  bool RunLine(const std::string& line, std::string& error);

  // Frames per second of simulated time the driver steps.
  static constexpr float kFrame = 1.0f / 60.0f;

 private:
  // The one object at `path`; null with `error` set when there is none or more than one.
  GameObject* ObjectAt(const std::string& path, std::string& error);
  bool Tap(const std::string& path, std::string& error);
  bool Drag(const std::vector<std::string>& words, std::string& error);
  bool Expect(const std::string& rest, std::string& error);
  bool MoveClock(const std::vector<std::string>& args, std::string& error);
  void List();

  HeadlessHost& host_;
  std::ostream& out_;
  std::map<std::string, Verb> verbs_;
  Shot shot_;
  ManualClock* clock_ = nullptr;
  std::function<bool()> stopped_;
};

}  // namespace woffin
