/*
 * Reads the items and gives the other readers what they need from them: lookup by id, reward lists
 * and a count of an area's goods. ReadItems must run before the rest, which search
 * catalogue.Items. Rewards point into that vector, so it must not grow or be replaced afterwards.
 */
#include <algorithm>

#include "state/data/loading/readers.h"

namespace Brinehold::Readers {

void ReadItems(const DataNode& root, Catalogue& catalogue) {
  UniqueIds ids;
  catalogue.Items = root.List([&](const DataNode& node) {
    ItemPreset item;
    item.ItemId = ids.Read(node["id"]);
    item.ItemName = node["name"].Text();
    item.ItemDescription = node["description"].Text();
    item.ItemIcon = node["icon"].Picture();
    item.Rarity = node["rarity"].Enum<Rarity>();
    item.ItemGoldValue = node["gold_value"].Int();
    item.ItemValueFactor = node["value_factor"].Float();
    item.IsDroppable = node["droppable"].Bool();
    // Without the field, the default of ItemPreset stays.
    if (const auto chance = node.Find("drop_chance")) item.PercentChance = chance->Float(0, 1);
    if (const auto source = node.Find("source")) item.ItemSource = source->Enum<SpecialArea>();
    return item;
  });
}

const ItemPreset& ReadItemReference(const DataNode& node, const Catalogue& catalogue) {
  const std::string& id = node.Text();
  for (const ItemPreset& item : catalogue.Items) {
    // The match is exact, although UniqueIds ignores case: "Rum" does not find "rum".
    if (item.ItemId == id) return item;
  }
  node.Fail("\"" + id + "\" is not in items.json");
}

std::vector<RewardInfo> ReadRewards(const DataNode& node, const Catalogue& catalogue) {
  return node.List([&](const DataNode& recipe) {
    RewardInfo info;
    info.RewardType = recipe["type"].Enum<RewardType>();
    const auto [min, max] = recipe["amount"].IntRange(1);
    info.MinRewardAmount = min;
    info.MaxRewardAmount = max;
    // Points at the entry in catalogue.Items: moving the vector keeps the pointer valid, but a
    // copied catalogue would still point into the first one.
    if (info.RewardType == RewardType::Item) info.ItemPreset = &ReadItemReference(recipe["item"], catalogue);
    return info;
  });
}

int CountProduce(const Catalogue& catalogue, SpecialArea source, Rarity maxRarity) {
  const auto isProduce = [&](const ItemPreset& item) {
    // The comparison relies on the order in which Rarity declares its values.
    return item.IsDroppable && item.IsItemSource(source) && item.Rarity <= maxRarity;
  };
  return static_cast<int>(std::count_if(catalogue.Items.begin(), catalogue.Items.end(), isProduce));
}

}  // namespace Brinehold::Readers
