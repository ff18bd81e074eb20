#pragma once
// A finger's tap on a widget of the headless game, as the screen tests give it: the widget is
// found by its scene path ("Screens/CompletePanel/Frame/Continue", see platform/scene/ScenePath.h)
// or handed over, and the pointer presses and releases at the centre of its rectangle, one
// frame each.
//
// Trap: unlike the script driver's `tap`, nothing checks that the widget is shown or on top. A
// test may tap a hidden or covered button on purpose, to see that nothing happens; a test that
// means a real player's tap must check that the widget is shown itself.

#include <string_view>

namespace woffin {
class Engine;
class GameObject;
class HeadlessHost;
}  // namespace woffin

namespace woffin::testing {

// The object at a scene path, shown or hidden. When there is none, the running test fails and
// an exception ends it; when the path names several objects, the test fails (and goes on with
// the first).
GameObject& ObjectAt(Engine& engine, std::string_view path);

// Presses and releases at the centre of the widget's rectangle, stepping one frame after each.
void Tap(HeadlessHost& host, const GameObject& widget);
void Tap(HeadlessHost& host, std::string_view path);

}  // namespace woffin::testing
