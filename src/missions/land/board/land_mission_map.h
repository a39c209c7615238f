#pragma once

#include "engine/scene/component.h"
#include "missions/grid/fwd.h"
#include "state/data/land_battle_presets.h"

namespace Brinehold {

// The root of a battle map: an island of hexagons around its object, with the two players and the rules.
// The board waits to be started.
class LandMissionMap final : public Engine::Component {
 public:
  // The preset must outlive it.
  explicit LandMissionMap(const LandMapPreset& preset) : _preset(preset) {}

  Hexmarch::CellGrid& CellGrid() const { return *_cellGrid; }
  // Where the camera may look, and where it looks first.
  const Engine::Bounds& CameraBounds() const { return _cameraBounds; }
  Engine::Vec3 CameraCanter() const;

 private:
  void Assemble() override;
  void BuildCells(Engine::Object& board);
  void BuildPlayers();
  void AddRules(Engine::Object& board);

  const LandMapPreset& _preset;
  Engine::Ref<Hexmarch::CellGrid> _cellGrid;
  Engine::Bounds _cameraBounds;
};

}  // namespace Brinehold
