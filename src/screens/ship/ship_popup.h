#pragma once

#include "shell/popups/popup.h"

namespace Brinehold {

class ShipSelectionView;
class ShipStatsView;

// The shipyard: the carousel over the stats of the ship that it shows. Its scene needs a RenderManager.
class ShipPopup final : public Popup {
 public:
  static constexpr PopupType Type = PopupType::Ship;

  ShipPopup() : Popup(Type) {}
  void Build(Kit& ui);
  void Show();

 private:
  Ref<ShipSelectionView> _shipSelectionView;
  Ref<ShipStatsView> _shipStatsView;
};

}  // namespace Brinehold
