/*
 * Adapts the general mini-game view to a chest, with its own model scale, distance and reactions.
 */
#pragma once

#include "exploration/mini_games/mini_game_view.h"

namespace Brinehold {

// The chest whose lock is being picked.
class ChestMiniGameView final : public MiniGameView {
 public:
  ChestMiniGameView() : MiniGameView(ModelScale) {}

  float Distance() const override { return 15; }

  // These two override nothing; MiniGameFactory::CreateController subscribes them to the game's
  // events.
  void OnAttemptFailed();
  void OnAttemptSuccess();
  void OnSuccess(Engine::Action onCompleted) override;
  void OnFail(Engine::Action onCompleted) override;

 private:
  static constexpr float ModelScale = 3;

  MiniGameActivityAnimation& AddAnimation(Engine::Object& model) override;
};

}  // namespace Brinehold
