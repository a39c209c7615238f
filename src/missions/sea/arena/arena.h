#pragma once

#include "missions/sea/arena/arena_plan.h"
#include "missions/sea/sea_fwd.h"

// The stretch of sea on which every battle is fought. It lies around the origin.
namespace Brinehold::Arena {

inline constexpr float HalfWidth = 480;
inline constexpr float HalfDepth = 360;
// A lane with nothing in it leads north from here, as the ship sails before the screen has cleared.
inline const Engine::Vec3 PlayerStart{0, 0, -320};

ArenaPlan StandardPlan();

// The water, the borders, the rocks beyond them and the camera; then the player's ship, and the manager that
// will fill the arena when the scene starts.
SeaBattleManager& Build(ArenaPlan plan, MissionController& missionController, SeaBattleHud& hud);

}  // namespace Brinehold::Arena
