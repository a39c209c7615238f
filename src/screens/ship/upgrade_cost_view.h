#pragma once

#include "screens/ship/resource_ui.h"
#include "shell/kit/tile_list.h"

namespace Brinehold {

class ShipStat;

// What a stat's next level costs, in gold and goods, on a dark pill. It follows the purse and the hold.
class UpgradeCostView final : public Engine::Component {
 public:
  void Build(Kit& ui);
  // Hides it if the stat has no next level.
  void Show(ShipStat& stat);

 private:
  void Refresh();

  Ref<ShipStat> _stat;
  TileList<ResourceUI> _costUIs;
};

}  // namespace Brinehold
