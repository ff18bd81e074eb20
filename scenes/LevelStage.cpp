/*
 * Builds the long-lived objects that levels are played on, and the template copied for each drawn
 * line. BuildLevelStage creates the camera, pointer source, line spawner and drawing controller,
 * then wires the controller to the other three and returns their pointers in a LevelStage. The
 * spawner receives the line template, whose root carries the default drawing mode and whose child
 * carries the beyond-barrier mode. The stage is built without a level, so AttachLevel has to
 * follow with a level copy to give the controller its characters and enemies.
 */
#include "scenes/LevelStage.h"

#include "gameplay/BeyondBarrierDrawMode.h"
#include "gameplay/DefaultDrawMode.h"
#include "gameplay/GameLayers.h"
#include "gameplay/GameStateHandler.h"
#include "gameplay/Level.h"
#include "gameplay/Line.h"
#include "gameplay/MouseInput.h"
#include "gameplay/RefusedLineFeedback.h"
#include "gameplay/SpawnerLines.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/GameObject.h"
#include "scenes/LevelHazards.h"
#include "scenes/LevelParts.h"

namespace woffin {

namespace {
// Falls between Sorting::Guide (4) and Sorting::PairMark (7): lines cover homes, props and guides
// but pass under pair marks and characters.
constexpr int kLineSorting = 5;
constexpr float kLineWidth = 0.28f;
constexpr float kSegmentWidth = 0.12f;
}  // namespace

Template MakeLineTemplate() {
  return Template("Line", [](GameObject& root) {
    const LayerMask barriers = LayerMask::Of({GameLayers::Barrier});

    auto& polyline = root.AddComponent<LineRenderer>();
    polyline.SetWidth(kLineWidth);
    polyline.SetMaterial("solid");
    polyline.SetSortingOrder(kLineSorting);
    auto& defaultMode = root.AddComponent<DefaultDrawMode>();
    defaultMode.SetLineRenderer(&polyline);
    defaultMode.SetIgnoreDrawing(barriers);

    // The segment has a child object of its own, so it can be switched on and off without touching
    // the polyline on the root.
    GameObject& beyond = GameObject::Create("BeyondBarrier", &root);
    auto& segment = beyond.AddComponent<LineRenderer>();
    segment.SetPositionCount(2);
    segment.SetWidth(kSegmentWidth);
    segment.SetStartColor({0.35f, 0.35f, 0.35f, 0.8f});
    segment.SetEndColor({0.35f, 0.35f, 0.35f, 0.8f});
    segment.SetMaterial("dashed");
    segment.SetSortingOrder(kLineSorting);
    auto& beyondMode = beyond.AddComponent<BeyondBarrierDrawMode>();
    beyondMode.SetLineRenderer(&segment);
    beyondMode.SetIgnoreDrawing(barriers);
    beyond.SetActive(false);

    // Line comes last because it takes pointers to both modes, which must exist by then.
    root.AddComponent<Line>().SetModes(&defaultMode, &beyondMode);
  });
}

LevelStage BuildLevelStage(GameObject* parent) {
  // Everything below is built in the parent's engine, or in the current one when there is no
  // parent.
  BuildScope scope(parent ? parent->engine() : Engine::Current());
  GameLayers::RegisterNames();
  LevelStage stage;

  GameObject& cameraObject = GameObject::Create("Main Camera", parent);
  cameraObject.SetTag("MainCamera");
  cameraObject.transform().SetPosition({0, 0, -10});
  stage.camera = &cameraObject.AddComponent<Camera>();
  // Half the visible height: 2 x 9.6 gives the 19.2 units of the portrait world.
  stage.camera->SetOrthographicSize(9.6f);

  GameObject& gameplay = GameObject::Create("Gameplay", parent);
  stage.mouseInput = &gameplay.AddComponent<MouseInput>();
  GameObject& lines = GameObject::Create("Lines", &gameplay);
  stage.spawnerLines = &lines.AddComponent<SpawnerLines>();
  stage.spawnerLines->SetLineTemplate(MakeLineTemplate());
  stage.gameStateHandler = &gameplay.AddComponent<GameStateHandler>();
  // The pointer source, spawner and camera must all be in place before this call, as it hands over
  // their pointers.
  stage.gameStateHandler->Wire(stage.mouseInput, stage.spawnerLines, stage.camera);
  GameObject& refused = GameObject::Create("RefusedLines", &gameplay);
  auto& feedback = refused.AddComponent<RefusedLineFeedback>();
  feedback.wrongHomeBadge = "effects/refused_wrong_home";
  feedback.takenHomeBadge = "effects/refused_taken_home";
  feedback.cutBurst = "effects/refused_cut";
  // Works out at 5, the same order as the drawn lines, so the badges also stay below the pair
  // marks and characters.
  feedback.effectSortingOrder = Sorting::Guide + 1;
  stage.gameStateHandler->SetRefusedLineFeedback(&feedback);
  BuildCollectEffect(&gameplay);
  return stage;
}

void AttachLevel(const LevelStage& stage, Level& level) {
  stage.gameStateHandler->SetUnitsList(level.Units());
  stage.gameStateHandler->SetEnemiesList(level.Enemies());
}

}  // namespace woffin
