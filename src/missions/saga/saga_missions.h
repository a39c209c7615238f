#pragma once

#include <memory>

#include "state/data/map_saga_presets.h"
#include "state/model/mission.h"

// The missions of the map saga, and what follows from their results. A result is recorded in the battle's
// scene and shown in the next, after the view that offered the mission has gone, so nothing here belongs to a
// view.
namespace Brinehold::SagaMissions {

// Starts with the objectives that earlier attempts achieved.
std::shared_ptr<MapSagaMission> CreateCurrentMission(int islandId, const MapSagaLevelData& level);
// Records the stars. Returns the telling of the story of a region that they have opened.
Engine::Action OnCurrentMissionCompleted(const MapSagaMission& mission, int islandId, int levelId);

// Starts with nothing achieved, so that only a victory pays.
std::shared_ptr<RuinsMission> CreateRuinsMission(int islandId);
// Records a victory and grants its booty. Returns the booty's reveal.
Engine::Action OnRuinsMissionCompleted(const IMission& mission, int islandId);

}  // namespace Brinehold::SagaMissions
