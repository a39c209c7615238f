#pragma once

#include <string>

#include "screens/ship/ship_stat_button.h"
#include "shell/kit/tile_list.h"

namespace Brinehold {

// The stats of whichever ship the carousel shows.
class ShipStatsView final : public Engine::Component {
 public:
  void Build(Kit& ui);
  void Setup(const std::string& selectedShipId);

 private:
  void OnOnShipSelected(const std::string& shipId);
  void RefreshStats(const std::string& shipId);

  TileList<ShipStatButton> _buttonList;
  std::string _currentSelectedShipId;
};

}  // namespace Brinehold
