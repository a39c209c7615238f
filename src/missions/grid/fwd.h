#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

// Hexmarch is a turn-based battle on a board of cells. It knows the engine and nothing of the game; start
// reading at board/cell_grid.h.
namespace Hexmarch {

using Engine::Event;
using Engine::Ref;
using Engine::Routine;
using Engine::Vec2;
using Engine::Vec3;

class Ability;
class Cell;
class CellGrid;
class Player;
class Unit;

// Cells last as long as their board, so its lists hold them directly. Units may fall at any time.
using CellList = std::vector<Cell*>;
using UnitList = std::vector<Ref<Unit>>;

}  // namespace Hexmarch
