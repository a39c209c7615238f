#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "missions/saga/saga_island_model.h"

namespace Brinehold {

class LevelView;
class Ruins;
class SpecialAreaView;

// An island's map: its model, with a button on every level's stone and a view on every site.
class MapSagaView final : public Engine::Component {
 public:
  explicit MapSagaView(const MapSagaIslandPreset& preset) : _preset(preset) {}

  // Shows the player's progress. Once for each view.
  void Load(int islandId);

  Engine::Bounds CameraBounds() const;
  // At the furthest level that is open.
  Engine::Vec3 CameraRigStartingPosition(int islandId) const;

 private:
  void Assemble() override;

  Engine::Vec3 FreeSideOf(const Engine::Object& building) const;
  void CoverUnreachedRegions(int islandId);
  void AskUnaskedRiddle(int islandId);

  const MapSagaIslandPreset& _preset;
  SagaIslandModel _island;
  std::vector<Engine::Ref<LevelView>> _levelViews;
  std::vector<Engine::Ref<SpecialAreaView>> _specialAreaViews;
  Engine::Ref<Ruins> _ruins;
};

}  // namespace Brinehold
