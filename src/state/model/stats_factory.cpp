/*
 * Builds a ship's stat by joining the catalogue's data for that ship with a level and rarity from
 * a record, and tells which stats are disabled.
 */
#include "state/model/stats_factory.h"

#include <stdexcept>

#include "state/data/common_game_assets.h"
#include "state/save/ship_dto.h"
#include "state/util/collections_extensions.h"

namespace Brinehold::StatsFactory {

bool IsStatDisabled(ShipStatType statType) {
  return CollectionsExtensions::Contains(CurrentlyDisabledStats, statType);
}

std::unique_ptr<ShipStat> CreateShipStat(const std::string& shipId, ShipStatType statType) {
  // A default record takes the place of a saved one, so new and restored stats share one path.
  return CreateShipStat(shipId, statType, ShipStatDTO());
}

std::unique_ptr<ShipStat> CreateShipStat(const std::string& shipId, ShipStatType statType,
                                         const ShipStatDTO& record) {
  const ShipPreset* ship = CommonGameAssets::GetShipPreset(shipId);
  // Callers that read ids from a save have to check the catalogue first, as Ship does.
  if (!ship) throw std::out_of_range("The catalogue has no ship " + shipId);
  return std::make_unique<ShipStat>(statType, ship->ShipStatsData.at(statType), record.currentLevel,
                                    record.currentRarity);
}

}  // namespace Brinehold::StatsFactory
