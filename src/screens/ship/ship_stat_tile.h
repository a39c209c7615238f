/*
 * Declares the tile that shows a stat's upgrade and carries it out.
 */
#pragma once

#include "screens/double_tap_guard.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

class Celebration;
class ShipStat;
class UpgradeCostView;

// Raises a stat by a level, for gold and goods.
class ShipStatTile final : public Engine::Component {
 public:
  void Build(Kit& ui);
  void SetupTile(ShipStat& stat);

 private:
  void RefreshTile();
  bool CanUpgradeStat() const;
  void UpgradeStat();

  Ref<FramedPicture> _icon;
  Ref<Celebration> _celebration;
  Ref<Ui::Label> _levelText;
  Ref<Ui::Label> _descriptionText;
  Ref<UpgradeCostView> _costs;
  Ref<Ui::Label> _goodsText;
  Ref<PushButton> _upgradeButton;
  Ref<Engine::Object> _maxLevelUI;
  // Empty until SetupTile, which must come before any refresh or upgrade.
  Ref<ShipStat> _currentStat;
  // Told of each payment by UpgradeStat, and asked before the next one.
  DoubleTapGuard _doubleTap;
};

}  // namespace Brinehold
