/*
 * Keeps the hub's view and scenery in tables and spawns them. SpawnCamera builds the map camera
 * and starts it off within its limits. SpawnHarbour sets the water, the still props and the
 * player's anchored ship, then the travellers, each a model under a carrier object that circles.
 * New scenery of either sort needs only a new row in its table.
 */
#include "shell/hub/hub_scenery.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_instance.h"
#include "engine/render/wake.h"
#include "engine/render/water.h"
#include "shell/hub/circling.h"
#include "shell/ship/ship_model.h"

namespace Brinehold::HubScenery {
namespace {

using namespace Engine;

constexpr MapFraming Framing{
    .Pitch = 24, .FieldOfView = 42, .Distance = 272, .Nearest = 150, .Furthest = 340};
const Vec3 FirstView{0, 0, 34};
// Only x and z matter here, as the movement controller puts its own height back after the clamp.
const Bounds ViewLimits{{-60, 0, -50}, {60, 0, 380}};

struct Placing {
  Vec3 Position;
  float Heading = 0;
  float Scale = 1;
};

const Placing Anchorage{{-2, 0, -62}, 118, 1.8f};

const struct {
  const char* Model;
  Placing At;
} Props[] = {
    {"props/gulls", {{-2, 25, -62}, 0, 1.6f}},       {"props/buoy", {{-24, 0, -56}, 0, 1.5f}},
    {"props/buoy", {{19, 0, -52}, 70, 1.5f}},        {"arena/sea_stacks", {{-30, 0, -80}, 20, 0.6f}},
    {"arena/palms", {{52, 0, 78}, 0, 1.1f}},         {"arena/watchtower", {{-86, 0, 30}, 0, 1.2f}},
    {"arena/crag", {{84, 0, -34}, 40, 1.1f}},        {"arena/palms", {{-74, 0, -48}, 150, 1}},
    {"arena/sea_stacks", {{-92, 0, 280}, 90, 1.4f}}, {"arena/crag", {{78, 0, 420}, 0, 1.6f}},
    {"islands/lighthouse", {{90, 0, 980}, 0, 1}},    {"islands/palm", {{-130, 0, 1060}, 0, 1}},
};

struct Traveller {
  const char* Model;
  float Scale;
  Circling::Course Course;
};

// The junk takes about 87 seconds for a round, clockwise; the schooner's negative speed sends it
// the other way, in about 126.
const Traveller Traders[] = {
    {"ships/junk", 1, {{48, 0, 92}, 36, 2.6f, 250}},
    {"ships/schooner", 1.3f, {{42, 0, 265}, 68, -3.4f, 285}},
};

// They keep to the sides, where they hide no island.
const Traveller Clouds[] = {
    {"props/cloud_1", 7, {{-92, 44, 190}, 22, 0.9f, 90}},
    {"props/cloud_2", 6, {{86, 46, 60}, 20, 0.8f, 280}},
    {"props/cloud_3", 11, {{190, 52, 420}, 34, 1.2f, 270}},
    {"props/cloud_2", 12, {{-200, 56, 520}, 36, 1.2f, 80}},
};

void Put(Object& object, const Placing& at) {
  object.SetPosition(at.Position);
  object.SetRotation(Euler(0, at.Heading, 0));
  object.SetLocalScale(at.Scale);
}

Object& SpawnAnimated(const char* model, Object& parent) {
  // Hands back the model's object rather than the animator, so callers can place it or add to it.
  return SpawnModel(model, &parent).Add<Animator>().GetObject();
}

// Returns the model, which hangs from the object that travels.
Object& SpawnTraveller(const Traveller& traveller, Object& parent) {
  Object& carrier = Spawn<Circling>(&parent, traveller.Course).GetObject();
  // The scale goes on the carrier and leaves the course alone, since Circling sets positions in
  // metres of the world.
  carrier.SetLocalScale(traveller.Scale);
  return SpawnAnimated(traveller.Model, carrier);
}

}  // namespace

MapCamera SpawnCamera() {
  const MapCamera camera = SpawnMapCamera(Framing);
  // Gives the controller its bounds; until it has them, the rig is not held to any limits.
  camera.Movement.Init(FirstView, ViewLimits);
  return camera;
}

void SpawnHarbour() {
  Spawn<Water>();
  Object& scenery = Object::Create("HubScenery");
  SpawnAnimated("harbours/hub", scenery);
  Put(Spawn<ShipModel>(&scenery).GetObject(), Anchorage);
  for (const auto& prop : Props) Put(SpawnAnimated(prop.Model, scenery), prop.At);
  for (const Traveller& trader : Traders) {
    Object& hull = SpawnTraveller(trader, scenery);
    hull.Add<ShipOnWater>();
    // On the carrier, which does the travelling, while the model below it only gets what moves it
    // on the spot.
    hull.Parent()->Add<Wake>();
  }
  // A hard shadow of a cloud that is out of sight would read as a reef.
  for (const Traveller& cloud : Clouds) {
    // A model without a renderer on its own object is passed over.
    if (const auto renderer = SpawnTraveller(cloud, scenery).Get<MeshRenderer>())
      renderer->CastsShadow = false;
  }
}

}  // namespace Brinehold::HubScenery
