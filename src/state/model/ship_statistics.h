#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "state/model/ship_stat.h"
#include "state/util/ordered_map.h"

namespace Brinehold {

struct ShipStatDTO;

// The seven stats of one ship.
class ShipStatistics : public Engine::Tracked {
 public:
  // A stat of the ship being sailed has gained a level; the first argument is that ship's id.
  static inline Engine::Event<const std::string&, ShipStat&> OnStatsUpgraded;

  explicit ShipStatistics(std::string shipId);
  // A stat that the record lacks is logged and starts again at level 0.
  ShipStatistics(std::string shipId, const OrderedMap<ShipStatType, ShipStatDTO>& records);

  const std::string& ShipId() const { return _shipId; }
  const OrderedMap<ShipStatType, std::unique_ptr<ShipStat>>& Stats() const { return _stats; }

  // Start and stop passing upgrades on to OnStatsUpgraded.
  void RegisterStatsEvents();
  void UnregisterStatsEvents();

 private:
  std::string _shipId;
  OrderedMap<ShipStatType, std::unique_ptr<ShipStat>> _stats;
};

}  // namespace Brinehold
