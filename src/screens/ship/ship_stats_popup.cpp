/*
 * Passes one stat to its title, description and upgrade tile; Show replaces all three, so the
 * popup can serve any stat.
 */
#include "screens/ship/ship_stats_popup.h"

#include "screens/ship/ship_stat_tile.h"
#include "shell/kit/kit.h"
#include "state/model/ship_stat.h"

namespace Brinehold {

void ShipStatsPopup::Build(Kit& ui) {
  BuildWindow(ui, {}, [&] {
    _descText = ui.Label(Style::Message);
    _statTile = ui.View<ShipStatTile>();
  });
}

void ShipStatsPopup::Show(ShipStat& stat) {
  SetTitle(stat.GetStatTitle());
  _descText->SetText(stat.GetStatDescription());
  _statTile->SetupTile(stat);
}

}  // namespace Brinehold
