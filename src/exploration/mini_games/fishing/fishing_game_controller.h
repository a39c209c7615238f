#pragma once

#include "engine/scene/component.h"
#include "shell/kit/kit_fwd.h"

namespace Engine {
class VirtualCamera;
}  // namespace Engine

namespace Brinehold {

class Fish;
class FishingSpot;
class PlayerController;
struct ExplorationActivityPreset;

// A game of fishing beside the player's ship, from the cast until the camera is back on the map.
class FishingGameController final : public Engine::Component {
 public:
  static constexpr float SpotDistance = 25;

  void Set(FishingSpot& activity, PlayerController& playerController);

 private:
  void Update() override;

  Engine::Object& BuildRod();
  void BuildShoal();
  void BuildCamera();
  void BuildHud();
  void Begin();
  void OnReeledIn();
  void Finish(bool isCaught);
  Engine::Routine LeaveAfterCamera();

  Ref<FishingSpot> _activity;
  const ExplorationActivityPreset* _preset = nullptr;  // The spot may be gone by the end.
  Ref<PlayerController> _playerController;
  Ref<Engine::VirtualCamera> _fishingCamera;
  Ref<Fish> _fish;
  Ref<Engine::Object> _fishingRod;
  Ref<Engine::Object> _hud;
  Ref<ProgressBar> _progress;
};

}  // namespace Brinehold
