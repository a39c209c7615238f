#pragma once

#include <memory>

#include "state/data/map_saga_presets.h"
#include "state/model/mission.h"

// The missions of the map saga, and what follows from their results. A result comes in two scenes after the
// view that offered the mission has gone, so nothing here belongs to a view.
namespace Brinehold::SagaMissions {

// Starts with the objectives that earlier attempts achieved.
std::shared_ptr<MapSagaMission> CreateCurrentMission(int islandId, const MapSagaLevelData& level);
// Records the stars, and tells the story of a region that they have opened.
void OnCurrentMissionCompleted(const MapSagaMission& mission, int islandId, int levelId);

// Starts with nothing achieved, so that only a victory pays.
std::shared_ptr<RuinsMission> CreateRuinsMission(int islandId);
void OnRuinsMissionCompleted(const IMission& mission, int islandId);

}  // namespace Brinehold::SagaMissions
