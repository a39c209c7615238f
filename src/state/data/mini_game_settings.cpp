/*
 * Draws a skill game's target size and required hits from the ranges in its settings, afresh on
 * each call.
 */
#include "state/data/mini_game_settings.h"

#include "state/util/random_numbers.h"

namespace Brinehold {

float MiniGameSettings::GetTargetSize() const { return Randomizer::GetRandomNumber(targetAreaSizeRange); }

int HitTargetMiniGameSettings::GetRequiredHitsCount() const {
  return Randomizer::GetRandomNumber(std::pair(minRequiredTargetHits, maxRequiredTargetHits));
}

}  // namespace Brinehold
