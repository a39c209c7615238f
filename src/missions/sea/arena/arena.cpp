/*
 * Sets up the sea for a battle in two steps. StandardPlan works out where pirates, islands and
 * collectables may appear and which templates they use, without spawning anything. Build then
 * spawns the water, borders, navigation surface, camera and player's ship, and hands the plan to
 * the battle manager. Fixed seeds make the sites and the scenery the same in every battle.
 */
#include "missions/sea/arena/arena.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/model_instance.h"
#include "engine/render/water.h"
#include "missions/sea/arena/bomb_obstacle.h"
#include "missions/sea/arena/border_script.h"
#include "missions/sea/arena/health_upgrade.h"
#include "missions/sea/arena/sea_battle_island.h"
#include "missions/sea/contacts.h"
#include "missions/sea/sea_battle_manager.h"
#include "missions/sea/ships/mini_game_player_ship.h"
#include "state/util/helmforge_constants.h"

namespace Brinehold::Arena {
namespace {

using namespace Engine;
namespace Layers = HelmforgeConstants::Layers;

constexpr int PirateCount = 4;
constexpr const char* IslandModels[] = {"arena/palms", "arena/crag", "arena/watchtower", "arena/sea_stacks"};

// Sites lie on lattices of one spacing, which interleave by having odd or even counts, and so never meet.
constexpr Vec2 SiteSpacing{150, 160};
constexpr float SiteScatter = 16;
constexpr uint64_t ScatterSeed = 7;
constexpr float StartLaneHalfWidth = 40;
constexpr float PirateFreeDepth = 240;  // North of the start.

constexpr float NavCellSize = 10;
constexpr float NavMargin = 40;  // From the borders.
const Vec3 WaterSize{6000, 40, 6000};

constexpr float SkerryDistance = 95;  // Beyond the border.
constexpr float SkerrySpacing = 230;
constexpr float SkerryScatter = 25;
constexpr float SmallestSkerry = 3.2f;
constexpr float LargestSkerry = 5;

const Vec3 CameraOffset{0, 165, -124};
constexpr float CameraPitch = 49;
constexpr float CameraFieldOfView = 54;
constexpr float CameraDamping = 0.7f;
constexpr float CameraNearClip = 10;

// Moves a point along the water only, leaving its height alone.
Vec3 Scatter(RandomSource& random, float radius) {
  const Vec2 offset = random.InsideUnitCircle() * radius;
  return {offset.x, 0, offset.y};
}

// Centres the grid on the origin: five columns stand at x = -300, -150, 0, 150 and 300, six at
// -375 to 375 with none at 0. Sites of an odd and an even count are thus at least 75 apart, and
// still 43 after both have been scattered by up to 16.
std::vector<Vec3> Lattice(int columns, int rows) {
  RandomSource random{ScatterSeed};
  const Vec2 middle = Vec2{columns - 1, rows - 1} / 2.0f;
  std::vector<Vec3> sites;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Vec2 site = (Vec2{column, row} - middle) * SiteSpacing;
      sites.push_back(Vec3{site.x, 0, site.y} + Scatter(random, SiteScatter));
    }
  }
  return sites;
}

void BuildWater() {
  Object& water = Spawn<Water>().GetObject();
  water.SetLayer(Layers::Water);
  // The box is 40 deep and its centre lies 20 down, which puts its top at the water line, y = 0.
  AddTrigger<BoxCollider>(water, WaterSize, Axis::Up * (-WaterSize.y / 2));
}

// Spares the physics the pairs that mean nothing, most of which the water and the range triggers would make.
void IgnoreIdlePairs() {
  // EnemyShip is paired with itself too, so pirates do not collide with one another. PlayerShip is
  // left out, so the player still meets islands, borders and pirates.
  for (const int layer : {Layers::Island, Layers::Border, Layers::EnemyShip}) {
    Physics::IgnoreLayerCollision(layer, Layers::EnemyShip);
    Physics::IgnoreLayerCollision(layer, Layers::Water);
  }
  // Water is not in this list, so a ball that falls into the sea still makes contact with it.
  for (const int layer : {Layers::Island, Layers::Border, Layers::Collectable, Layers::CannonBall}) {
    Physics::IgnoreLayerCollision(layer, Layers::CannonBall);
  }
  for (const int layer : {Layers::PlayerShip, Layers::Collectable})
    Physics::IgnoreLayerCollision(layer, Layers::Water);
}

// Scenery in the border's own space, so that the sea beyond it is not empty.
void BuildSkerries(Object& border, float length, RandomSource& random) {
  // The loop includes both ends: a side of 960 gives a count of 4 and so five skerries, at -480,
  // -250, -20, 210 and 440 along the border.
  const int count = RoundToInt(length / SkerrySpacing);
  for (int i = 0; i <= count; ++i) {
    const int model = random.Range(0, static_cast<int>(std::size(IslandModels)));
    const Vec3 place{static_cast<float>(i) * SkerrySpacing - length / 2, 0, SkerryDistance};
    Object& skerry = SpawnModel(IslandModels[model]);
    skerry.SetPosition(border.TransformPoint(place + Scatter(random, SkerryScatter)));
    skerry.SetLocalScale(random.Range(SmallestSkerry, LargestSkerry));
  }
}

void BuildBorders() {
  const struct {
    Vec3 Middle;
    float Length;
  } sides[] = {{{0, 0, HalfDepth}, 2 * HalfWidth},
               {{HalfWidth, 0, 0}, 2 * HalfDepth},
               {{0, 0, -HalfDepth}, 2 * HalfWidth},
               {{-HalfWidth, 0, 0}, 2 * HalfDepth}};
  // One source runs through all the sides, so that their skerries differ from side to side.
  RandomSource random{ScatterSeed};
  for (const auto& side : sides) {
    Object& border = Spawn<BorderScript>(nullptr, side.Length).GetObject();
    border.SetPosition(side.Middle);
    // Looking from the origin towards the side's middle turns the border's forward axis out of the
    // arena. BuildSkerries relies on that for its distance, so the border is placed and turned
    // before it is called.
    border.SetRotation(LookRotation(side.Middle));
    BuildSkerries(border, side.Length, random);
  }
}

// It always looks north, so that a turn of the ship does not spoil the aim.
VirtualCamera& BuildCamera() {
  auto& camera = Spawn<Camera>();
  camera.NearClip = CameraNearClip;
  camera.TouchMask = 0;
  camera.GetObject().Add<CameraBrain>();

  auto& view = Spawn<VirtualCamera>();
  view.GetObject().SetRotation(Euler(CameraPitch, 0, 0));
  view.FieldOfView = CameraFieldOfView;
  // From 165 up and 124 back the line to the ship drops by about 53 degrees, against a pitch of
  // 49, so a settled view holds the ship a little below its middle and shows more of the sea
  // ahead.
  view.FollowOffset = CameraOffset;
  view.FollowDamping = CameraDamping;
  return view;
}

}  // namespace

ArenaPlan StandardPlan() {
  ArenaPlan plan{.EnemyShipCount = PirateCount,
                 .PirateShipSpawnPositions = Lattice(5, 3),
                 .IslandSpawnPositions = Lattice(6, 4),
                 .CollectableSpawnPositions = Lattice(6, 3)};
  // The limit is z = -80, which removes the southern row around -160 and leaves ten sites for the
  // four pirates.
  std::erase_if(plan.PirateShipSpawnPositions,
                [](Vec3 site) { return site.z < PlayerStart.z + PirateFreeDepth; });
  for (const Vec3 site : Lattice(5, 4)) {
    // Only a lattice with an odd number of columns has one at x = 0, so the six-column ones need
    // no such check: their nearest sites stay at least 59 from the lane's middle. Here the two
    // sites south of the origin in the middle column are dropped.
    const bool isInStartLane = std::abs(site.x - PlayerStart.x) < StartLaneHalfWidth && site.z < 0;
    if (!isInStartLane) plan.CollectableSpawnPositions.push_back(site);
  }

  for (const char* model : IslandModels) {
    plan.Islands.emplace_back([model](Object& object) { object.Add<SeaBattleIsland>(model); });
  }
  const Template bomb = [](Object& object) { object.Add<BombObstacle>(); };
  const Template repair = [](Object& object) { object.Add<HealthUpgrade>(); };
  // The bomb is listed twice, so an even draw from the list yields two bombs for each repair.
  plan.Collectables = {repair, bomb, bomb};
  return plan;
}

SeaBattleManager& Build(ArenaPlan plan, MissionController& missionController, SeaBattleHud& hud) {
  IgnoreIdlePairs();
  BuildWater();
  BuildBorders();
  // The surface spans 880 by 640, which makes 88 by 64 cells, and its southern edge runs through
  // the player's start.
  const Vec3 navCorner{HalfWidth - NavMargin, 0, HalfDepth - NavMargin};
  auto& waters = Spawn<NavSurface>(nullptr, NavGrid{{-navCorner, navCorner}, NavCellSize});

  // The ship comes first, and so starts first: the manager's crew bonuses build on what it reads then.
  VirtualCamera& camera = BuildCamera();
  auto& ship = Spawn<MiniGamePlayerShip>(nullptr, camera);
  ship.GetObject().SetPosition(PlayerStart);
  camera.Follow = ship.GetObject();
  return Spawn<SeaBattleManager>(nullptr, std::move(plan), missionController, ship, waters, hud);
}

}  // namespace Brinehold::Arena
