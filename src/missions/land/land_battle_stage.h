#pragma once

#include <vector>

#include "state/data/land_battle_presets.h"

namespace Brinehold {

class LandMissionController;

// Everything of a land battle but its map, which the controller draws from `maps` once it has a mission.
LandMissionController& SpawnLandBattleStage(std::vector<const LandMapPreset*> maps);

}  // namespace Brinehold
