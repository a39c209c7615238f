#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Brinehold {

class PlayerController;
class TutorialIndicator;

// Leads through the first voyage: drop an anchor, claim an island's reward, take a quest, and end it at a
// second island. It starts over at every visit; the pages that were seen are skipped.
class TutorialSceneController final : public Engine::Component {
 public:
  // What the player is to tap next.
  enum class TutorialStates { AnchorButton, Island1, Task, Island2, Complete };

  struct CameraPlace {
    Engine::Vec3 Position;
    Engine::Vec3 Target;
  };

  struct Parts {
    Engine::Ref<PlayerController> Player;
    Engine::Ref<Engine::Object> VirtualCamera;
    Engine::Vec3 CameraPos1;  // For the first island; the camera does not turn.
    CameraPlace CameraPos2;   // Close to the second island.
    CameraPlace CameraPos3;   // The whole way there.
    Engine::Ref<Engine::Object> Overlay;
    Engine::Ref<TutorialIndicator> Island1TutorialIndicator;
    Engine::Ref<TutorialIndicator> Island2TutorialIndicator;
  };

  explicit TutorialSceneController(Parts parts) : _parts(std::move(parts)) {}

  // Runs the step of the present state, and goes on to the next.
  void ChangeState();
  void VisibilityOfIsland1TutorialIndicator(bool isVisible);
  void VisibilityOfIsland2TutorialIndicator(bool isVisible);

  // A line that says what to do now; empty while there is nothing to do.
  Engine::Event<std::string_view> OnHintChanged;

 private:
  void Start() override;

  void ShowFirstIsland();
  void VisitFirstIsland();
  void ExplainRewards();
  void OfferQuest();
  void ShowSecondIsland();
  void VisitSecondIsland();
  void Finish();
  void MoveCamera(const CameraPlace& place);
  // The step as a callback, which does nothing once the scene has been left.
  Engine::Action Then(void (TutorialSceneController::*step)());

  Parts _parts;
  TutorialStates currentState = TutorialStates::AnchorButton;
};

}  // namespace Brinehold
