#pragma once

#include "engine/ui/pointer.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

class MapSagaIsland;
class SimpleClouds;

// A saga island as it is seen from the hub: a bank of clouds until it is unlocked, then the way to its map.
class MapSagaIslandView final : public Engine::Component, public Ui::IClickHandler {
 public:
  // With no island it stays under its clouds.
  void Init(const MapSagaIsland* island);
  bool IsIslandUnlocked() const;
  bool IsInteractable() const { return IsIslandUnlocked(); }

 private:
  void Assemble() override;
  void OnPointerClick(const Ui::Pointer& pointer) override;

  void BuildSign(Kit& ui) const;

  Ref<Engine::Object> _visualsContainer;
  Ref<SimpleClouds> _clouds;
  const MapSagaIsland* _mapSagaIsland = nullptr;
};

}  // namespace Brinehold
