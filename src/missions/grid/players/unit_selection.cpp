/*
 * Both orders come from one lazy sequence that takes the best-ranked unit out of a list fetched at
 * the start. SelectNext calls getUnits once, so units that appear later are not handed out, while
 * ranks are worked out anew for each pick.
 */
#include "missions/grid/players/unit_selection.h"

#include "missions/grid/board/cell_grid.h"

namespace Hexmarch {
namespace {

// Hands out the waiting unit of highest rank; of equals, the one listed first.
template <typename Rank>
UnitSelection::Sequence HighestFirst(UnitList units, Rank rank) {
  return [waiting = std::move(units), rank]() mutable -> Ref<Unit> {
    // Units can fall between two calls, and must be gone before rank dereferences them.
    std::erase_if(waiting, [](const Ref<Unit>& unit) { return !IsAlive(unit); });
    if (waiting.empty()) return {};
    const auto best = std::max_element(waiting.begin(), waiting.end(),
                                       [&](const auto& a, const auto& b) { return rank(*a) < rank(*b); });
    Ref<Unit> next = *best;
    waiting.erase(best);
    return next;
  };
}

}  // namespace

UnitSelection::Sequence SubsequentUnitSelection::SelectNext(const std::function<UnitList()>& getUnits,
                                                            CellGrid&) {
  // Equal ranks make max_element pick the front, so the list's own order is kept.
  return HighestFirst(getUnits(), [](const Unit&) { return 0; });
}

UnitSelection::Sequence MovementFreedomUnitSelection::SelectNext(const std::function<UnitList()>& getUnits,
                                                                 CellGrid& cellGrid) {
  // The sequence outlives this call, so it keeps its own Ref to the board.
  const Ref<CellGrid> board = cellGrid;
  return HighestFirst(getUnits(), [board](const Unit& unit) { return MovementFreedom(unit, *board); });
}

int MovementFreedom(const Unit& unit, const CellGrid& cellGrid) {
  const CellList& neighbours = unit.GetCell()->GetNeighbours(cellGrid.Cells());
  const auto isOpen = [&](const Cell* cell) { return unit.IsCellTraversable(*cell); };
  return static_cast<int>(std::count_if(neighbours.begin(), neighbours.end(), isOpen));
}

}  // namespace Hexmarch
