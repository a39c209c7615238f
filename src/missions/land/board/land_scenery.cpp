/*
 * Sets the scene around the map and works out how the camera must stand to show it. Ships and
 * landmarks go through one helper that turns a flat berth into a placed, turned and scaled object,
 * under which the model is then spawned. The framing does not depend on what is spawned: it
 * follows from the field size and the screen's proportions.
 */
#include "missions/land/board/land_scenery.h"

#include "engine/animation/animator.h"
#include "engine/render/model_instance.h"
#include "engine/render/water.h"
#include "engine/ui/canvas_system.h"
#include "shell/ship/ship_model.h"
#include "shell/ship/ship_on_water.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float Pitch = 50;
constexpr float FieldOfView = 26;
const Vec2 FieldSize{27.5f, 15.2f};  // Metres that must show, across and up the screen.
constexpr float NearestZoom = 0.55f;
constexpr float FurthestZoom = 1.15f;

struct Berth {
  Vec2 Place;
  float Heading = 0;
  float Scale = 1;
};

const Berth OwnShip{{-10.2f, -6}, 105, 0.34f};
const Berth PirateShip{{12.9f, 5.2f}, 215, 0.28f};

const struct {
  const char* Model;
  Berth Where;
} Landmarks[] = {
    {"arena/sea_stacks", {{16.5f, -2}, 0, 0.2f}}, {"arena/palms", {{-17.5f, 3}, 0, 0.24f}},
    {"arena/crag", {{-4, 11.5f}, 0, 0.25f}},      {"arena/watchtower", {{8, 13}, 0, 0.25f}},
    {"props/buoy", {{11.6f, -3.9f}, 0, 0.4f}},
};

// The berth is a plan view, so its y becomes the world's z and everything stands at height 0.
Object& Moor(std::string_view name, const Berth& berth) {
  Object& object = Object::Create(name);
  object.SetPosition({berth.Place.x, 0, berth.Place.y});
  object.SetRotation(Euler(0, berth.Heading, 0));
  object.SetLocalScale(berth.Scale);
  return object;
}

}  // namespace

void SpawnLandScenery() {
  Spawn<Water>();
  Spawn<ShipModel>(&Moor("OwnShip", OwnShip));
  Object& pirate = SpawnModel("ships/pirate", &Moor("PirateShip", PirateShip));
  pirate.Add<Animator>();
  pirate.Add<ShipOnWater>();
  for (const auto& landmark : Landmarks)
    SpawnModel(landmark.Model, &Moor("Landmark", landmark.Where)).Add<Animator>();
}

MapFraming LandBattleFraming() {
  // The screen may not have turned yet.
  const Vec2 screen = Ui::ScreenSize();
  const float aspect = std::max(screen.x, screen.y) / std::min(screen.x, screen.y);
  // The field must fit both ways, so the greater need wins. At 16:9 the width asks for 27.5 / 1.78
  // = 15.5 metres of height, more than 15.2, which gives a distance of about 33.5; at 2:1 it asks
  // for 13.75, so 15.2 stands and the distance is about 32.9.
  const float height = std::max(FieldSize.y, FieldSize.x / aspect);
  const float distance = height / 2 / std::tan(FieldOfView / 2 * DegreesToRadians);
  return {.Pitch = Pitch,
          .FieldOfView = FieldOfView,
          .Distance = distance,
          .Nearest = distance * NearestZoom,
          .Furthest = distance * FurthestZoom};
}

}  // namespace Brinehold
