/*
 * Works out the values, prices and progress of one ship part from its preset data and current
 * level. The keys of TierUpgradeCosts are the levels that end a tier, and they decide when an
 * extra item is due, when the rarity rises and when upgrading stops. Listeners are told after the
 * level and rarity have changed, so they read the new state.
 */
#include "state/model/ship_stat.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "state/util/constants.h"
#include "state/util/rounding.h"

namespace Brinehold {
namespace {

// Far above any ship's last tier. A damaged save with a wilder level would overflow the stat's values.
constexpr int HighestCredibleLevel = 1000;

}  // namespace

// A level outside the range is pulled to its nearest end: -3 becomes 0 and 5000 becomes 1000.
ShipStat::ShipStat(ShipStatType statType, ShipStatData statData, int level, Rarity rarity)
    : _statType(statType),
      _statData(std::move(statData)),
      _currentLevel(std::clamp(level, 0, HighestCredibleLevel)),
      _currentRarity(rarity) {}

float ShipStat::CalculateSubStatValue(ShipSubStatType shipSubStatType, int level) const {
  const auto subStat = _statData.SubStats.find(shipSubStatType);
  if (subStat == _statData.SubStats.end()) return 1;
  // Rounds up after adding the growth: a base of 20 with 2.5 a level gives 27.5 at level 3, hence
  // 28.
  return std::ceil(subStat->second.BaseValue + subStat->second.ValueMulti * static_cast<float>(level));
}

int ShipStat::CalculateGoldUpgradeCost() const {
  // The added 1 makes level 0 cost exactly the base price. With a multiplier of 0.5 and a base of
  // 100, level 3 costs 2.5 times 100, or 250.
  const float factor = _statData.UpgradeGoldCostMulti * static_cast<float>(_currentLevel) + 1;
  return CeilTo<int>(factor * static_cast<float>(_statData.UpgradeBaseGoldCost));
}

OrderedMap<std::string, int> ShipStat::GetResourcesCost() const {
  OrderedMap<std::string, int> resources;
  const auto add = [&](const ItemCost& cost) {
    // Sums by item, so goods asked for by both the regular and the tier cost appear once with the
    // total.
    resources[cost.ItemId] += cost.CalculateItemCost(_currentLevel);
  };
  for (const ItemCost& cost : _statData.UpgradeResourcesCosts) add(cost);
  if (HasReachedTierMaxLevel()) add(_statData.TierUpgradeCosts.at(_currentLevel));
  return resources;
}

bool ShipStat::HasReachedTierMaxLevel() const { return _statData.TierUpgradeCosts.contains(_currentLevel); }

bool ShipStat::HasReachedMaxLevel() const {
  // With tiers ending at 5 and 10, level 10 can still be upgraded and level 11 is the maximum. A
  // stat without tiers counts as finished from the start.
  return std::all_of(_statData.TierUpgradeCosts.begin(), _statData.TierUpgradeCosts.end(),
                     [this](const auto& tier) { return _currentLevel > tier.first; });
}

void ShipStat::Upgrade() {
  if (HasReachedMaxLevel()) return;
  // Must come before the level rises, since the tier belongs to the level being left. At Mythical
  // the rarity stays, but the level still goes up.
  if (HasReachedTierMaxLevel() && _currentRarity != Rarity::Mythical)
    _currentRarity = Enums::Next(_currentRarity);
  ++_currentLevel;
  OnStatUpgraded.Raise(*this);
}

const std::string& ShipStat::GetStatTitle() const { return Constants::ShipStatsInfo.at(_statType).Title; }

const std::string& ShipStat::GetStatDescription() const {
  return Constants::ShipStatsInfo.at(_statType).Description;
}

std::string ShipStat::GetStatValueDescription() const {
  std::string description;
  for (const auto& [type, subStat] : _statData.SubStats) {
    const std::string gain =
        HasReachedMaxLevel() ? "" : fmt::format(" <color=green>(+{})</color>", subStat.ValueMulti);
    description +=
        fmt::format("{}: {}{}\n", Constants::ShipSubStatsNames.at(type), GetCurrentStatValue(type), gain);
  }
  return description;
}

}  // namespace Brinehold
