#pragma once

#include <string>

#include "shell/kit/kit_fwd.h"
#include "state/util/enums.h"

namespace Brinehold {

class ShipStat;
class UpgradeCostView;

// One stat of one ship. If the player owns the ship, it leads to the stat's upgrade.
class ShipStatButton final : public Engine::Component {
 public:
  void Build(Kit& ui);

  void SetupButton(const std::string& currentShipId, ShipStatType shipStatType);
  // The same stat of another ship.
  void RefreshStats(const std::string& currentShipId);
  void RefreshUI();

 private:
  void OpenUpgradesPopup();

  Ref<FramedPicture> _icon;
  Ref<Ui::Label> _statTitle;
  Ref<Ui::Label> _currentLevel;
  Ref<Ui::Label> _statDescription;
  Ref<UpgradeCostView> _costs;
  Ref<PushButton> _upgradeButton;
  ShipStatType _shipStatType = ShipStatType::Cargo;
  Ref<ShipStat> _shipStat;
  std::string _currentShipId;
};

}  // namespace Brinehold
