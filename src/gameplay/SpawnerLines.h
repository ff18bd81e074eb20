#pragma once
// Makes line objects from the line template, as children of its own object; stops the line
// being drawn; destroys every line when a level is taken down.

#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"

namespace woffin {

class Line;
class MouseInput;

class SpawnerLines : public Component {
 public:
  // Scene wiring: the template's root carries a Line.
  void SetLineTemplate(Template lineTemplate) { _lineTemplate = std::move(lineTemplate); }

  void Init(Camera* camera) { _camera = camera; }
  Line* StartDrawNewLine(MouseInput* mouseInput, const Color& colorLine);
  void StopDrawLine();
  void DestroyAllLines();

  Line* CurrentDrawingLine() const { return _currentDrawingLine.get(); }

 private:
  Template _lineTemplate;
  Ref<Camera> _camera;
  Ref<Line> _currentDrawingLine;
};

}  // namespace woffin
