/*
 * Assembles a land battle from its preset: the cell grid, its tiles and shore, the two players,
 * and the components that hold the rules. Assemble makes the grid first because the later steps
 * hang their parts on it. BuildCells also measures the board, from which the shore and the
 * camera's bounds follow. The game does not start by itself.
 */
#include "missions/land/board/land_mission_map.h"

#include <fmt/core.h>

#include "engine/physics/physics.h"
#include "engine/render/coastline.h"
#include "engine/render/shore.h"
#include "missions/grid/board/cell_grid.h"
#include "missions/grid/players/ai_player.h"
#include "missions/grid/rules/turn_resolver.h"
#include "missions/land/board/base_hexagon.h"
#include "missions/land/objective_conditions.h"
#include "missions/land/sides.h"
#include "missions/land/units/mission_units_generator.h"
#include "state/util/helmforge_constants.h"

namespace Brinehold {
namespace {

using namespace Engine;

// The sides face each other, turned a little toward the camera so that their faces show.
constexpr float PlayerHeading = 125;
// The two headings mirror each other: 125 is 35 degrees past 90, and 235 is 35 short of 270, so
// both lean equally toward 180.
constexpr float EnemyHeading = 235;
// The camera looks this far north of the middle, because the land stands above the sea and units above it.
constexpr float CameraLead = 1.2f;

// The corners of a tile, found by turning a northward arm of CornerRadius in steps of 60 degrees.
// The first lies 1.15 north of the centre; the second is 1 to the side, half the tile's width.
Coastline::Outline OutlineOf(Vec3 cell) {
  constexpr int Corners = 6;
  Coastline::Outline outline;
  for (int corner = 0; corner < Corners; ++corner) {
    const Vec3 point = cell + Euler(0, static_cast<float>(corner) * 360 / Corners, 0) * Axis::Forward *
                                  BaseHexagon::CornerRadius;
    outline.emplace_back(point.x, point.z);
  }
  return outline;
}

}  // namespace

void LandMissionMap::Assemble() {
  Object& board = GetObject().CreateChild("CellGrid");
  _cellGrid = board.Add<Hexmarch::CellGrid>();
  _cellGrid->ShouldStartGameImmediately = false;
  _cellGrid->PlayerUnitsDefaultRotation = {0, PlayerHeading, 0};
  _cellGrid->EnemyUnitsDefaultRotation = {0, EnemyHeading, 0};
  BuildCells(board);
  BuildPlayers();
  AddRules(board);

  // The cells' colliders are only there to be touched.
  namespace Layers = HelmforgeConstants::Layers;
  // The loop takes in the Cell layer too, so that neighbouring tiles do not collide with each
  // other.
  for (int layer = 0; layer < LayerCount; ++layer) Physics::IgnoreLayerCollision(Layers::Cell, layer);
}

void LandMissionMap::BuildCells(Object& board) {
  std::optional<Bounds> extent;
  for (const LandCellPreset& preset : _preset.Cells) {
    Object& cell = board.CreateChild(fmt::format("Cell{}_{}", preset.Column, preset.Row));
    cell.Add<BaseHexagon>(preset);
    const Vec3 place = Flattened(cell.LocalPosition());
    // The bounds start at the first tile instead of the origin, which might lie outside the board
    // and would shift the middle.
    if (!extent) extent = Bounds{place, place};
    extent->Include(place);
  }

  std::vector<Coastline::Outline> coast;
  for (Object* cell : board.Children()) {
    // Centring needs a second pass, since the middle is known only when all tiles are placed.
    // Tiles from x = 0 to 10 end up from -5 to 5. Heights stay, as the bounds were taken from
    // flattened places, and the outline has to be read after the move.
    cell->SetLocalPosition(cell->LocalPosition() - extent->Center());
    coast.push_back(OutlineOf(cell->LocalPosition()));
  }
  GetObject().Add<Shore>(Coastline::Around(coast));
  // These bounds are in world space and run between the centres of the outermost tiles, not their
  // edges.
  _cameraBounds = {GetObject().Position() - extent->Size() / 2.0f,
                   GetObject().Position() + extent->Size() / 2.0f};
}

void LandMissionMap::BuildPlayers() {
  Object& players = GetObject().CreateChild("Players");
  // The indexes given here are the numbers by which units are told apart, as the chest does with
  // PlayerNumber.
  Spawn<Hexmarch::AIPlayer>(&players, EnemyIndex);
  Spawn<Hexmarch::HumanPlayer>(&players, PlayerIndex);
  _cellGrid->PlayersParent = players;
}

void LandMissionMap::AddRules(Object& board) {
  // The units get a parent beside the board, not under it, which leaves them out of the board's
  // children.
  board.Add<MissionUnitsGenerator>(GetObject().CreateChild("Units"));
  board.Add<Hexmarch::SubsequentTurnResolver>();
  // All end conditions are added whatever the preset says; nothing is chosen here.
  board.Add<DefeatAllEnemiesCondition>();
  board.Add<DestroyMainTargetCondition>();
  board.Add<DefeatBossCondition>();
  board.Add<FindHiddenChestCondition>();
  board.Add<PlayerDefeatedCondition>();
}

Vec3 LandMissionMap::CameraCanter() const { return _cameraBounds.Center() + Axis::Forward * CameraLead; }

}  // namespace Brinehold
