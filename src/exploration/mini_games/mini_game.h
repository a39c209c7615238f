#pragma once

#include <algorithm>

#include "engine/core/event.h"
#include "state/data/mini_game_settings.h"
#include "state/util/constants.h"

namespace Brinehold {

// The rules of a skill game. The settings must outlive it.
class MiniGame {
 public:
  virtual ~MiniGame() = default;

  // A share of the dial or the meter.
  float TargetAreaSize() const { return _targetAreaSize; }
  // Draws it anew.
  void ResetTargetAreaSize() {
    _targetAreaSize = std::min(_settings->GetTargetSize(), Constants::MiniGameTargetAreaMaxSize);
  }

  Engine::Event<> OnSucceed;
  Engine::Event<> OnEnded;  // Lost.

 protected:
  explicit MiniGame(const MiniGameSettings& settings) : _settings(&settings) { ResetTargetAreaSize(); }

 private:
  const MiniGameSettings* _settings;
  float _targetAreaSize = 0;
};

}  // namespace Brinehold
