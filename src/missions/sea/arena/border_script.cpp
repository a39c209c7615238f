/*
 * Makes one side of the arena out of a solid wall, which throws the player's ship back, and a rope
 * with bobbing buoys that shows where the wall begins. Both are built in Assemble from the one
 * length and are centred on the object.
 */
#include "missions/sea/arena/border_script.h"

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/model_instance.h"
#include "missions/sea/ships/mini_game_player_ship.h"
#include "shell/kit/theme.h"
#include "shell/ship/ship_on_water.h"
#include "state/util/helmforge_constants.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float KnockBackPower = 200;
// Half of this is also the wall's offset, which brings its near face onto the line of the rope.
constexpr float Thickness = 80;
constexpr float BuoySpacing = 60;
constexpr float BuoyScale = 4.5f;
constexpr float RopeWidth = 1.4f;
constexpr Swell BuoySwell{.BobbingAmount = 0.4f, .RotationAmountX = 7, .RotationAmountZ = 9};

}  // namespace

void BorderScript::Assemble() {
  GetObject().SetLayer(HelmforgeConstants::Layers::Border);
  // Longer than the side, to close the corners.
  auto& wall = GetObject().Add<BoxCollider>(Vec3{_length + 2 * Thickness, Thickness, Thickness},
                                            Axis::Forward * (Thickness / 2));
  wall.OnCollisionEnter.Subscribe(*this, [](const Collision& collision) {
    if (const auto player = collision.Other.GetObject().Get<MiniGamePlayerShip>()) {
      player->BounceBack(collision.Point, KnockBackPower);
    }
  });
  BuildBoom();
}

void BorderScript::BuildBoom() {
  Spawn<MeshRenderer>(&GetObject(), std::make_shared<Mesh>(MeshShapes::Rectangle({_length, RopeWidth})),
                      Material::Mark(Theme::Card));
  // The next side begins with the buoy on the corner.
  const int buoys = RoundToInt(_length / BuoySpacing);
  for (int i = 0; i < buoys; ++i) {
    Object& buoy = SpawnModel("props/buoy", &GetObject());
    // A side of 600 gets ten buoys, at -300, -240 and so on up to 240, and leaves 300 to the next
    // side. A length that rounds to no buoys skips the loop, and with it the division.
    buoy.SetLocalPosition(Axis::Right * _length * (static_cast<float>(i) / static_cast<float>(buoys) - 0.5f));
    buoy.SetLocalScale(BuoyScale);
    buoy.Add<ShipOnWater>(BuoySwell);
  }
}

}  // namespace Brinehold
