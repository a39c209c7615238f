#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "state/util/enums.h"

namespace Brinehold {

// What a cell of a battle map is for. All but the first can be walked on.
enum class CellType { NoWalkable, Walkable, Fortress, Chest, EnemyUnit, PlayerUnit };

struct GroundPreset {
  std::string Model;
  float Height = 0;  // Of its surface above the sea.
  float Lift = 0;    // How far the model's surface lies below its origin.
  bool KeepsHeading = false;
  std::optional<int> MovementCost;  // None where nobody can walk.
};

// What stands on the ground.
struct CoverPreset {
  std::vector<std::string> Models;  // One of them is shown.
  float Scale = 1;
  std::optional<int> MovementCost;  // None if it bars the way.
};

struct LandCellPreset {
  int Column = 0;
  int Row = 0;  // From north to south; odd rows lie half a cell further east.
  CellType Type = CellType::Walkable;
  int MovementCost = 1;
  GroundPreset Ground;
  std::optional<CoverPreset> Cover;
};

struct LandMapPreset {
  std::string Name;
  std::vector<LandCellPreset> Cells;
};

// Hit points, strength and defence are not here: they come with the crew member or the difficulty.
struct FighterPreset {
  std::string Model;
  int AttackRange = 1;
  int MovementPoints = 1;
};

struct LandBattlePresets {
  std::map<CharacterClassType, FighterPreset> Crew, Pirates;
  FighterPreset Boss;
  std::string FortressModel;
  std::string ChestModel;
  std::vector<LandMapPreset> Maps;
};

}  // namespace Brinehold
