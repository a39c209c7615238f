#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "state/data/ship_preset.h"
#include "state/util/enums.h"
#include "state/util/ordered_map.h"

namespace Brinehold {

// One upgradable part of one ship. Some levels end a tier: leaving such a level costs a special item
// and raises the rarity, and leaving the last of them reaches the maximum.
class ShipStat : public Engine::Tracked {
 public:
  ShipStat(ShipStatType statType, ShipStatData statData, int level = 0, Rarity rarity = Rarity::Common);

  ShipStatType GetStatType() const { return _statType; }
  int CurrentLevel() const { return _currentLevel; }
  Rarity CurrentRarity() const { return _currentRarity; }

  // A whole number; 1 for a sub-stat that this stat does not have.
  float CalculateSubStatValue(ShipSubStatType shipSubStatType, int level) const;
  float GetCurrentStatValue(ShipSubStatType shipSubStatType) const {
    return CalculateSubStatValue(shipSubStatType, _currentLevel);
  }

  // The price of the next level: gold, and pieces by item id.
  int CalculateGoldUpgradeCost() const;
  OrderedMap<std::string, int> GetResourcesCost() const;
  bool HasReachedTierMaxLevel() const;
  bool HasReachedMaxLevel() const;
  // Charges nothing: spend the gold and the goods first, which also gets the new level saved.
  void Upgrade();

  const std::string& GetStatTitle() const;
  const std::string& GetStatDescription() const;
  // A line for each sub-stat, such as "Capacity: 20", followed by what a level adds.
  std::string GetStatValueDescription() const;

  Engine::Event<ShipStat&> OnStatUpgraded;

 private:
  ShipStatType _statType;
  ShipStatData _statData;
  int _currentLevel;
  Rarity _currentRarity;
};

}  // namespace Brinehold
