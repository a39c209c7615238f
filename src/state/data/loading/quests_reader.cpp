/*
 * Builds the quest templates from the data file and checks that the quests made from them can be
 * finished. Each entry's kind picks a preset class, whose NodeKeys then dictate how many nodes the
 * entry must have and in what order. Deliveries have no nodes and are checked against the goods
 * their area can produce instead. Items, islands and regions must already be in the catalogue,
 * since rewards, targets and produce are looked up there.
 */
#include <memory>

#include "state/data/loading/readers.h"
#include "state/util/constants.h"

namespace Brinehold::Readers {
namespace {

BRINEHOLD_ENUM(QuestKind, Escort, Rescue, Battle, Discover)

std::unique_ptr<QuestPreset> CreatePreset(QuestKind kind) {
  // Each kind needs a case here: ReadQuests dereferences the result without a null check.
  switch (kind) {
    case QuestKind::Escort:
      return std::make_unique<EscortQuestPreset>();
    case QuestKind::Rescue:
      return std::make_unique<RescueQuestPreset>();
    case QuestKind::Battle:
      return std::make_unique<BattleQuestPreset>();
    case QuestKind::Discover:
      return std::make_unique<DiscoverQuestPreset>();
  }
  return nullptr;
}

// Whether the game ever reports such a task as done. The empty target is filled in for each quest.
bool IsReported(const std::string& key, const std::string& target, const Catalogue& catalogue) {
  // Battle and discovery nodes need one of these exact ids, so a node of theirs that leaves its
  // target out is refused.
  if (key == QuestNode::BattleNodeBaseKey) return target == BattleQuestPreset::BattleWithPiratesID;
  if (key == QuestNode::DiscoverNodeBaseKey) {
    return target == DiscoverQuestPreset::PlantationDiscoveryId ||
           target == DiscoverQuestPreset::VillageDiscoveryId;
  }
  // A rescue passes with any target, and a destination may be left open. What remains is a named
  // destination: a region id in any letter case, or one of the two constants spelled exactly.
  if (key == QuestNode::RescueNodeBaseKey || target.empty()) return true;
  for (const MapSagaIslandPreset& island : catalogue.MapSagaIslands) {
    if (island.FindRegion(target)) return true;
  }
  return target == Constants::ArchipelagoId || target == Constants::BayId;
}

std::vector<QuestNode> ReadNodes(const DataNode& list, const std::vector<std::string>& keys,
                                 const Catalogue& catalogue) {
  // The count is compared before the loop because the loop indexes keys by the number of nodes
  // made so far. With two keys, a third node would read past the end.
  const std::vector<DataNode> elements = list.Elements();
  list.Require(elements.size() == keys.size(),
               "must hold " + std::to_string(keys.size()) + " for this kind of quest");

  std::vector<QuestNode> nodes;
  for (const DataNode& node : elements) {
    const std::string& key = keys[nodes.size()];
    node["key"].Require(node["key"].Text() == key, "must be \"" + key + "\"");
    const std::optional<DataNode> targetNode = node.Find("target");
    const std::string target = targetNode ? targetNode->Text() : "";
    node.Require(IsReported(key, target, catalogue), "needs a target that the player can reach");
    nodes.push_back({key, target, targetNode.has_value()});
  }
  return nodes;
}

void ReadCommonFields(const DataNode& node, UniqueIds& ids, const Catalogue& catalogue,
                      BaseQuestPreset& preset) {
  preset.QuestPresetId = ids.Read(node["id"]);
  preset.QuestInfo = node["info"].Text();
  preset.Rewards = ReadRewards(node["rewards"], catalogue);
  preset.BaseRewardFactor = node["reward_factor"].Float();
  preset.QuestStories = node["stories"].List(&DataNode::Text);
}

}  // namespace

void ReadQuests(const DataNode& root, Catalogue& catalogue) {
  UniqueIds ids;
  bool hasEscort = false;
  catalogue.Quests.QuestsPresets = root["quests"].List([&](const DataNode& node) {
    const auto kind = node["kind"].Enum<QuestKind>();
    hasEscort = hasEscort || kind == QuestKind::Escort;
    std::unique_ptr<QuestPreset> preset = CreatePreset(kind);
    ReadCommonFields(node, ids, catalogue, *preset);
    preset->QuestNodes = ReadNodes(node["nodes"], preset->NodeKeys(), catalogue);
    return preset;
  });
  root["quests"].Require(hasEscort, "has no escort quest, which rescued survivors need");

  catalogue.Quests.DeliverGoodsQuestsData = root["deliveries"].List([&](const DataNode& node) {
    DeliverGoodsQuestPreset preset;
    ReadCommonFields(node, ids, catalogue, preset);
    preset.ItemSpecialSource = node["source"].Enum<SpecialArea>();
    // The source must be set before this call, and the base amount before the growth check below.
    // With 3 kinds of goods, a base of 2 passes the first check, but at a tier of 4 it grows to 2
    // + 4 / 2 = 4 orders and is refused.
    const int kindsOfGoods = CountProduce(catalogue, preset.ItemSpecialSource, Rarity::Mythical);
    preset.BaseMaxOrdersAmount = node["max_orders"].Int(1, kindsOfGoods);
    preset.BaseItemQuantity = node["item_quantity"].Int(1);
    node["max_orders"].Require(
        preset.CalculateMaxOrdersCount(static_cast<int>(Rarity::Mythical)) <= kindsOfGoods,
        "grows to more orders than the source has kinds of goods");
    return preset;
  });
}

}  // namespace Brinehold::Readers
