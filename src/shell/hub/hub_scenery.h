#pragma once

#include <array>

#include "shell/camera/map_camera.h"

namespace Brinehold::HubScenery {

// The hub's sea, with the harbour at the origin and the player's ship at anchor before it.

// Where the map saga's islands lie, from the first and nearest to the last, and how large they are there.
inline const std::array<Engine::Vec3, 3> SagaIslandSites{{{-27, 0, 135}, {42, 0, 265}, {-36, 0, 400}}};
inline constexpr float SagaIslandScale = 0.5f;

MapCamera SpawnCamera();
void SpawnHarbour();

}  // namespace Brinehold::HubScenery
