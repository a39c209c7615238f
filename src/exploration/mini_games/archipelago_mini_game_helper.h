#pragma once

#include "engine/scene/component.h"
#include "exploration/mini_games/mini_game_helper.h"

namespace Brinehold {

// Hosts the games for stored finds in the hub: on open water, beside a ship that is there for the occasion.
class ArchipelagoMiniGameHelper final : public Engine::Component, public IMiniGameHelper {
 public:
  MiniGameStage& GetMiniGameStage() const override { return *_miniGameStage; }
  Engine::Object& HelperTransform() const override { return GetObject(); }
  void OnMiniGameStarted(float spotDistance) override;
  void OnMiniGameFinished() override;

 private:
  void Assemble() override;

  Engine::Ref<MiniGameStage> _miniGameStage;
  Engine::Ref<Engine::Object> _playerShip;
};

}  // namespace Brinehold
