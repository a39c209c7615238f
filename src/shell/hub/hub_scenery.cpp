#include "shell/hub/hub_scenery.h"

#include "engine/animation/animator.h"
#include "engine/render/model_instance.h"
#include "engine/render/water.h"
#include "shell/ship/ship_model.h"

namespace Brinehold::HubScenery {
namespace {

using namespace Engine;

constexpr MapFraming Framing{
    .Pitch = 27, .FieldOfView = 42, .Distance = 235, .Nearest = 140, .Furthest = 300};
const Vec3 FirstView{0, 0, 14};
const Bounds ViewLimits{{-60, 0, -60}, {60, 0, 380}};

const Vec3 Anchorage{-4, 0, -62};
constexpr float ShipHeading = 118;
constexpr float ShipScale = 1.7f;

}  // namespace

MapCamera SpawnCamera() {
  const MapCamera camera = SpawnMapCamera(Framing);
  camera.Movement.Init(FirstView, ViewLimits);
  return camera;
}

void SpawnHarbour() {
  Spawn<Water>();
  SpawnModel("harbours/hub").Add<Animator>();

  Object& ship = Spawn<ShipModel>().GetObject();
  ship.SetPosition(Anchorage);
  ship.SetRotation(Euler(0, ShipHeading, 0));
  ship.SetLocalScale(ShipScale);
}

}  // namespace Brinehold::HubScenery
