/*
 * Fills a board with units, either by spawning them on shuffled free cells or by collecting those
 * that already stand under a parent object. Both ways work with the cells' IsTaken flag.
 * SnapToGrid is a separate step that gives standing units a cell, which the collecting way can
 * then mark as taken.
 */
#include "missions/grid/units/unit_generators.h"

#include "engine/core/log.h"
#include "missions/grid/shuffle.h"
#include "missions/grid/units/unit.h"

namespace Hexmarch {

using namespace Engine;

UnitList RandomUnitGenerator::SpawnUnits(const CellList& cells) {
  CellList freeCells = cells;
  std::erase_if(freeCells, [](const Cell* cell) { return cell->IsTaken; });
  Shuffle(freeCells, _rnd);

  UnitList units;
  for (int player = 0; player < NumberOfPlayers; ++player) {
    for (int i = 0; i < UnitsPerPlayer; ++i) {
      // The count of units doubles as the index of the next free cell. With two players of three
      // units each and four free cells, the first player gets three units and the second one.
      if (units.size() == freeCells.size()) {
        Console::Warning("Not enough free cells for all units");
        return units;
      }
      Cell& cell = *freeCells[units.size()];
      cell.IsTaken = true;
      const Ref<Unit> unit = Instantiate("Unit", UnitsParent.Get(), UnitPrefab).Get<Unit>();
      unit->GetObject().SetPosition(cell.GetObject().Position());
      unit->PlayerNumber = player;
      unit->SetCell(cell);
      unit->Initialize();
      units.push_back(unit);
    }
  }
  return units;
}

UnitList CustomUnitGenerator::SpawnUnits(const CellList&) {
  UnitList units;
  for (const Object* child : UnitsParent->Children()) {
    const Ref<Unit> unit = child->Get<Unit>();
    if (!unit) {
      Console::Error("Invalid object in Units Parent game object");
      continue;
    }
    // A unit that has no cell, or does not obstruct, is still collected but leaves the flags
    // alone.
    if (unit->GetCell() && unit->Obstructable) unit->GetCell()->IsTaken = true;
    units.push_back(unit);
  }
  return units;
}

void CustomUnitGenerator::SnapToGrid() {
  std::vector<Ref<Cell>> freeCells = CellsParent->GetAllInChildren<Cell>();
  std::erase_if(freeCells, [](const Ref<Cell>& cell) { return cell->IsTaken; });
  for (const Ref<Unit>& unit : UnitsParent->GetAllInChildren<Unit>()) {
    if (freeCells.empty()) return;
    const auto distance = [&](const Ref<Cell>& cell) {
      return glm::distance(cell->GetObject().Position(), unit->GetObject().Position());
    };
    const auto nearest =
        std::min_element(freeCells.begin(), freeCells.end(),
                         [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
    unit->SetCell(**nearest);
    unit->GetObject().SetPosition((*nearest)->GetObject().Position());
    // Taking the cell out keeps two units off one cell: if both are nearest to the same one, the
    // later gets its next nearest. This comes last because nearest points into the list.
    freeCells.erase(nearest);
  }
}

}  // namespace Hexmarch
