/*
 * Spawns a camera driven by a CameraBrain and a PlayerController with a MapView of its own, and
 * returns the controller so that the calling scene can attach the rest to it.
 */
#include "app/scenes/map_stage.h"

#include "engine/camera/camera_brain.h"
#include "engine/render/camera.h"
#include "exploration/map/map_view.h"
#include "exploration/player/player_controller.h"
#include "state/util/helmforge_constants.h"

namespace Brinehold {
namespace {

using namespace Engine;
namespace Layers = HelmforgeConstants::Layers;

constexpr float StartHeading = 105;  // Shows the hull and the sails to a camera that looks north.

}  // namespace

PlayerController& BuildMapStage() {
  auto& camera = Spawn<Camera>();
  // The mask is inverted, so touches count on every layer but these three.
  camera.TouchMask = ~MaskOf(Layers::PlayerShip, Layers::IslandVisibilityRange, Layers::ActivityDetector);
  camera.GetObject().Add<CameraBrain>();

  auto& player = Spawn<PlayerController>(nullptr, Spawn<MapView>());
  player.GetObject().SetRotation(Euler(0, StartHeading, 0));
  return player;
}

}  // namespace Brinehold
