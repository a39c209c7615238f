#pragma once

#include <utility>

#include "state/util/enums.h"

namespace Brinehold {

// How hard a skill game is. Sizes and positions are fractions of its dial or meter.
struct MiniGameSettings {
  // The target's size is drawn from this range; equal ends fix it.
  std::pair<float, float> targetAreaSizeRange;

  virtual ~MiniGameSettings() = default;
  virtual MiniGameType GetMiniGameType() const = 0;

  float GetTargetSize() const;
};

// Stop a turning pointer on the target, enough times in a row.
struct HitTargetMiniGameSettings : MiniGameSettings {
  float pointerSpeed = 0;    // Degrees a second.
  int numberOfAttempts = 0;  // The misses that lose the game.
  int minRequiredTargetHits = 1;
  int maxRequiredTargetHits = 1;

  MiniGameType GetMiniGameType() const override { return MiniGameType::HitTarget; }

  // A new draw, both ends included.
  int GetRequiredHitsCount() const;
};

// Tap to hold a draining meter in its green zone.
struct PowerChargeMiniGameSettings : MiniGameSettings {
  float targetAreaPosition = 0;  // The middle of the green zone.
  float maxDuration = 0;         // Seconds.

  MiniGameType GetMiniGameType() const override { return MiniGameType::PowerCharge; }
};

}  // namespace Brinehold
