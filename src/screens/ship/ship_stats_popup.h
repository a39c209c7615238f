#pragma once

#include "shell/popups/popup.h"

namespace Brinehold {

class ShipStat;
class ShipStatTile;

// What a stat is good for, and its upgrade.
class ShipStatsPopup final : public Popup {
 public:
  static constexpr PopupType Type = PopupType::ShipStats;

  ShipStatsPopup() : Popup(Type) {}
  void Build(Kit& ui);
  void Show(ShipStat& stat);

 private:
  Ref<Ui::Label> _descText;
  Ref<ShipStatTile> _statTile;
};

}  // namespace Brinehold
