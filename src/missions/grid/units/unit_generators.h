#pragma once

#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "missions/grid/fwd.h"

namespace Hexmarch {

// A component on the board's object. It gives each unit its cell and owner, and marks the cell taken.
class IUnitGenerator {
 public:
  virtual ~IUnitGenerator() = default;
  virtual UnitList SpawnUnits(const CellList& cells) = 0;
};

// Scatters equal armies over the free cells, as far as those go.
class RandomUnitGenerator : public Engine::Component, public IUnitGenerator {
 public:
  UnitList SpawnUnits(const CellList& cells) override;

  Ref<Engine::Object> UnitsParent;
  Engine::Template UnitPrefab;
  int NumberOfPlayers = 0;
  int UnitsPerPlayer = 0;

 private:
  Engine::RandomSource _rnd{Engine::Random().NextBits()};
};

// Takes the units that were put under UnitsParent by hand.
class CustomUnitGenerator : public Engine::Component, public IUnitGenerator {
 public:
  UnitList SpawnUnits(const CellList& cells) override;
  // While a board is being built: stands each unit on the nearest free cell under CellsParent.
  void SnapToGrid();

  Ref<Engine::Object> UnitsParent, CellsParent;
};

}  // namespace Hexmarch
