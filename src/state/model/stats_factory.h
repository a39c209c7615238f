#pragma once

#include <memory>
#include <string>

#include "state/model/ship_stat.h"

namespace Brinehold {

struct ShipStatDTO;

// Makes the stats of a ship of the catalogue. Their costs and values always come from today's preset.
namespace StatsFactory {

// Every ship has these and saves them, but the screens leave them out.
inline constexpr ShipStatType CurrentlyDisabledStats[] = {ShipStatType::Oars};

bool IsStatDisabled(ShipStatType statType);

std::unique_ptr<ShipStat> CreateShipStat(const std::string& shipId, ShipStatType statType);
std::unique_ptr<ShipStat> CreateShipStat(const std::string& shipId, ShipStatType statType,
                                         const ShipStatDTO& record);

}  // namespace StatsFactory
}  // namespace Brinehold
