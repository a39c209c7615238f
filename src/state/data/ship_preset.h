#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/sprite.h"
#include "state/util/enums.h"
#include "state/util/ordered_map.h"
#include "state/util/rounding.h"

namespace Brinehold {

// The goods that an upgrade takes; the amount grows with the stat's level.
struct ItemCost {
  std::string ItemId;
  uint32_t BaseAmount = 0;
  float AmountMulti = 0;

  int32_t CalculateItemCost(int level) const {
    return CeilTo<int32_t>(AmountMulti * static_cast<float>(level) + static_cast<float>(BaseAmount));
  }
};

struct ShipSubStatData {
  float BaseValue = 0;
  float ValueMulti = 0;  // The gain with each level.
};

struct ShipStatData {
  uint32_t UpgradeBaseGoldCost = 0;
  float UpgradeGoldCostMulti = 0;
  std::vector<ItemCost> UpgradeResourcesCosts;
  // The levels from which an upgrade also raises the rarity, and what that costs besides. Never empty.
  std::map<int32_t, ItemCost> TierUpgradeCosts;
  OrderedMap<ShipSubStatType, ShipSubStatData> SubStats;
};

struct ShipPreset {
  std::string ShipId;
  std::string ShipName;
  std::string ShipDescription;
  bool IsDefault = false;  // The ship of a new player.
  int32_t GoldPrice = 0;
  std::string ShipPrefabReference;  // The model's address.
  Engine::Sprite ShipIconReference;
  std::map<ShipStatType, ShipStatData> ShipStatsData;  // Holds every stat.
};

}  // namespace Brinehold
