/*
 * Creates one stat for each ShipStatType of a ship, fresh or from saved records, and relays their
 * upgrades to the shared OnStatsUpgraded event. Nothing is relayed until RegisterStatsEvents is
 * called.
 */
#include "state/model/ship_statistics.h"

#include <utility>

#include "engine/core/log.h"
#include "state/model/stats_factory.h"
#include "state/save/ship_dto.h"

namespace Brinehold {

ShipStatistics::ShipStatistics(std::string shipId) : _shipId(std::move(shipId)) {
  for (const ShipStatType type : Enums::GetEnumValues<ShipStatType>()) {
    _stats[type] = StatsFactory::CreateShipStat(_shipId, type);
  }
}

ShipStatistics::ShipStatistics(std::string shipId, const OrderedMap<ShipStatType, ShipStatDTO>& records)
    : _shipId(std::move(shipId)) {
  // Walks the enum and not the records, so a gap in the save still yields a complete set of stats.
  for (const ShipStatType type : Enums::GetEnumValues<ShipStatType>()) {
    const ShipStatDTO* record = records.TryGet(type);
    if (!record)
      Engine::Log::Error("Saved ship {shipId} has no {stat} stat", _shipId, Enums::GetEnumName(type));
    _stats[type] = StatsFactory::CreateShipStat(_shipId, type, record ? *record : ShipStatDTO());
  }
}

void ShipStatistics::RegisterStatsEvents() {
  for (const auto& [type, stat] : _stats) {
    // Passing this object as the subscriber is what lets UnregisterStatsEvents find and remove the
    // subscription later.
    stat->OnStatUpgraded.Subscribe(*this,
                                   [this](ShipStat& upgraded) { OnStatsUpgraded.Raise(_shipId, upgraded); });
  }
}

void ShipStatistics::UnregisterStatsEvents() {
  for (const auto& [type, stat] : _stats) stat->OnStatUpgraded.Unsubscribe(*this);
}

}  // namespace Brinehold
