#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Engine {
class VirtualCamera;
}  // namespace Engine

namespace Brinehold {

// The patch of sea to starboard where a game is played. It is active only during one, and then nothing else
// in the scene can be touched. Its unit is a metre of the ship's model, so it is as enlarged as the ship is.
class MiniGameStage final : public Engine::Component {
 public:
  static constexpr float MaskScale = 50;

  // It faces the ship.
  Engine::Object& ActivitySpot() const { return *_activitySpot; }

  void StartMiniGame(float spotDistance);
  // Looks over the target at the ship, and stays with it.
  void SwitchToMiniGameCamera(Engine::Object& target, Engine::Action onCameraBlendCompleted);
  // For a game with a camera of its own: hides the islands and the activities, as the switch does.
  static void ClearView();
  void FinishMiniGame();

 private:
  void Assemble() override;

  Engine::Ref<Engine::Object> _activitySpot;
  Engine::Ref<Engine::Object> _mask;  // Veils the streets.
  Engine::Ref<Engine::VirtualCamera> _cam;
  Engine::LayerMask _usualTouchMask = Engine::AllLayers;
};

}  // namespace Brinehold
