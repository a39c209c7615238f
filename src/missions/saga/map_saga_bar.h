#pragma once

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

class MapSagaViewLoader;

// The controls of an island's map: the way home, the island's name, the stars and the energy.
class MapSagaBar final : public Engine::Component {
 public:
  explicit MapSagaBar(Ref<MapSagaViewLoader> viewLoader) : _viewLoader(std::move(viewLoader)) {}

  void Build(Kit& ui);
  void SetupExtraEnergyButton(int energy, bool hasMaxEnergy);
  void ShowExtraEnergyPopup();
  void ReturnToArchipelago();

 private:
  void Start() override;

  Ref<MapSagaViewLoader> _viewLoader;
  Ref<Ui::Label> _islandName;
  Ref<PushButton> _extraEnergyButton;
};

}  // namespace Brinehold
