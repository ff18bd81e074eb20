/*
 * Creates lines as children of its own object, so taking them all down is a search of the
 * children, not a list to maintain. Stopping a line only disables its component; the object stays
 * until destroyed.
 */
#include "gameplay/SpawnerLines.h"

#include "gameplay/Line.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace woffin {

Line* SpawnerLines::StartDrawNewLine(MouseInput* mouseInput, const Color& colorLine) {
  GameObject& copy = _lineTemplate.Instantiate(&gameObject());
  Line* line = copy.GetComponent<Line>();
  _currentDrawingLine = line;
  line->Init(_camera.get(), mouseInput, colorLine);
  return line;
}

void SpawnerLines::StopDrawLine() {
  if (Line* line = _currentDrawingLine.get()) line->SetEnabled(false);
}

void SpawnerLines::DestroyAllLines() {
  for (Line* line : gameObject().GetComponentsInChildren<Line>(false)) Destroy(&line->gameObject());
}

}  // namespace woffin
