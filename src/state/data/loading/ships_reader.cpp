/*
 * Loads the ships with their prices, looks and upgradable stats. Tier costs are written once for a
 * ship and copied into each of its stats, while gold and resource costs belong to the single stat.
 * Costs name goods by reference, so the items must be in the catalogue before the ships are read.
 */
#include "state/data/loading/readers.h"

namespace Brinehold::Readers {
namespace {

using TierCosts = std::map<int32_t, ItemCost>;

// The stats whose value the rules count with, and the sub-stat that holds it.
constexpr std::pair<ShipStatType, ShipSubStatType> CountedSubStats[] = {
    {ShipStatType::Cargo, ShipSubStatType::Capacity},
    {ShipStatType::Cabins, ShipSubStatType::Capacity},
    {ShipStatType::Ammo, ShipSubStatType::AmmoDepot},
};

ItemCost ReadItemCost(const DataNode& node, const Catalogue& catalogue) {
  ItemCost cost;
  cost.ItemId = ReadItemReference(node["item"], catalogue).ItemId;
  cost.BaseAmount = node["base_amount"].Int(1);
  cost.AmountMulti = node["amount_multi"].Float();
  return cost;
}

TierCosts ReadTierCosts(const DataNode& node, const Catalogue& catalogue) {
  // A ship starts at one rarity and each tier lifts it by one, so there must be fewer costs than
  // rarities: with five rarities, four costs pass and a fifth fails.
  TierCosts costs = node.Map<int32_t>([&](const DataNode& cost) { return ReadItemCost(cost, catalogue); });
  node.Require(static_cast<int>(costs.size()) < Enums::Count<Rarity>(),
               "has more tiers than there are rarities to reach");
  return costs;
}

ShipStatData ReadStat(const DataNode& node, const TierCosts& tierCosts, const Catalogue& catalogue) {
  ShipStatData stat;
  stat.UpgradeBaseGoldCost = node["upgrade_base_gold_cost"].Int();
  stat.UpgradeGoldCostMulti = node["upgrade_gold_cost_multi"].Float();
  stat.TierUpgradeCosts = tierCosts;

  UniqueIds goods;
  for (const DataNode& cost : node["upgrade_resources_costs"].ElementsOrNone()) {
    const std::string& itemId = goods.Read(cost["item"]);
    // Goods that pay for a tier, at whatever level, may not also pay for this stat's ordinary
    // upgrades. The id set above guards against the same goods being listed twice within the stat.
    for (const auto& [level, tierCost] : tierCosts) {
      cost["item"].Require(itemId != tierCost.ItemId, "is also the cost of a tier");
    }
    stat.UpgradeResourcesCosts.push_back(ReadItemCost(cost, catalogue));
  }

  for (const DataNode& subStat : node["sub_stats"].Fields()) {
    stat.SubStats[subStat.Key<ShipSubStatType>()] = {subStat["base_value"].Float(),
                                                     subStat["value_multi"].Float()};
  }
  for (const auto& [statType, subStatType] : CountedSubStats) {
    // The node's own key tells which stat this is. A stat outside the table passes without a
    // check, while a Cargo stat, for example, must have a Capacity entry.
    if (node.Key<ShipStatType>() == statType && !stat.SubStats.contains(subStatType)) {
      node["sub_stats"].Fail("has no entry for " + Enums::GetEnumName(subStatType));
    }
  }
  return stat;
}

}  // namespace

void ReadShips(const DataNode& root, Catalogue& catalogue) {
  UniqueIds ids;
  catalogue.Ships = root.List([&](const DataNode& node) {
    ShipPreset ship;
    ship.ShipId = ids.Read(node["id"]);
    ship.ShipName = node["name"].Text();
    ship.ShipDescription = node["description"].Text();
    ship.IsDefault = node["is_default"].Bool();
    ship.GoldPrice = node["gold_price"].Int();
    ship.ShipPrefabReference = node["model"].Model();
    ship.ShipIconReference = node["icon"].Picture();

    // Read before the stats, because ReadStat both copies these costs and compares its resources
    // with them.
    const TierCosts tierCosts = ReadTierCosts(node["tier_upgrade_costs"], catalogue);
    ship.ShipStatsData = node["stats"].FullMap<ShipStatType>(
        [&](const DataNode& stat) { return ReadStat(stat, tierCosts, catalogue); });
    return ship;
  });
}

}  // namespace Brinehold::Readers
