/*
 * Turns quest templates into tasks, rewards and the texts shown to the player. Quests with a
 * passenger pass their custom targets to a shared GenerateTasks, which matches them to QuestNodes
 * by position, so NodeKeys, the nodes and those target lists must keep the same order. Deliveries
 * use no nodes: they draw goods from one special area, in numbers and sizes that grow with the
 * tier. For rescue, battle and discovery, progress texts switch to the destination once the first
 * task is completed.
 */
#include "state/data/quest_presets.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/text/markup.h"
#include "state/data/common_game_assets.h"
#include "state/model/quest.h"
#include "state/model/rewards_manager.h"
#include "state/services/game_services_manager.h"
#include "state/services/ship_service.h"
#include "state/util/randomizer.h"
#include "state/util/rounding.h"
#include "state/util/text_extensions.h"

namespace Brinehold {
namespace {

// A delivery grows by an order every second tier, and each order by two pieces a tier.
constexpr int TiersPerExtraOrder = 2;
constexpr int ExtraPiecesPerTier = 2;
constexpr int OrderSizeSpread = 3;

const QuestTask& FirstTask(const Quest& quest) { return quest.Tasks().at(0); }

// The last task of every quest with a passenger is where to take them.
std::string DestinationName(const Quest& quest) {
  const QuestTask& last = quest.Tasks().at(quest.Tasks().size() - 1);
  // Escaped because the name ends up in texts that may carry markup.
  return Engine::Text::Escape(GameServicesManager::GetDestinationNameFromId(last.TargetId()));
}

std::string GoToDestination(const Quest& quest) { return "Go to the " + DestinationName(quest); }

std::string DescribeOrders(const Quest& quest, bool withPiecesHeld) {
  std::string text = "Deliver: ";
  const char* separator = "";
  for (const QuestTask& order : quest.Tasks()) {
    const ItemPreset* item = CommonGameAssets::GetItemPreset(order.TargetId());
    // Yields the empty string for the first order and a comma from then on, so no separator leads
    // or trails the list.
    text += std::exchange(separator, ", ");
    // Goods without a preset are shown by their id, so the text still names each order.
    text += DeliverGoodsQuestPreset::GetSingleTaskTargetDescription(item ? item->ItemName : order.TargetId(),
                                                                    order.ProgressTarget());
    if (withPiecesHeld) {
      // The number in brackets is what the ship's cargo holds at the time of the call, not the
      // progress stored in the task.
      text += fmt::format(
          "({})", GameServicesManager::Instance().GetShipService().GetCargoItemQuantity(order.TargetId()));
    }
  }
  return text;
}

}  // namespace

std::vector<Reward> BaseQuestPreset::GenerateRewards(int playerLevel, int tier) const {
  // The bonus is a factor that starts at 1: with a reward factor of 0.5, tier 0 gives 1 and tier 2
  // gives 0.5 * 2 + 1 = 2.
  return RewardsManager::GetRewardsWithItems(playerLevel, Rewards, CalculateRewardsBonus(tier));
}

int BaseQuestPreset::GetQuestDescriptionId() const {
  return Randomizer::GetRandomNumber(0, static_cast<int>(QuestStories.size()));
}

std::string BaseQuestPreset::GetQuestDescription(int questDescriptionId) const {
  // The id may come from a save, so both ends are checked against the present list. The fallback
  // draws anew on each call, so the text for an unknown id can change between calls.
  const bool exists = questDescriptionId >= 0 && questDescriptionId < static_cast<int>(QuestStories.size());
  return exists ? QuestStories[questDescriptionId] : Randomizer::GetRandomElement(QuestStories);
}

std::vector<QuestTask> QuestPreset::GenerateTasks(const std::vector<std::string>& customTargets) const {
  std::vector<QuestTask> tasks;
  for (const QuestNode& node : QuestNodes) {
    // Each node adds one task, so the number of tasks so far is also the node's position. A target
    // set in the preset wins over the custom one at that position. A node without its own target
    // throws if the custom list is too short.
    const std::string& target = node.HasSpecifiedTarget() ? node.TargetId : customTargets.at(tasks.size());
    tasks.emplace_back(node.BaseKey, target, 1.0f);
  }
  return tasks;
}

bool EscortQuestPreset::UseRandomDestination() const { return !QuestNodes.at(0).HasSpecifiedTarget(); }

std::vector<QuestTask> EscortQuestPreset::CreateEscortQuestTasks(const std::string& destinationId) const {
  return GenerateTasks({destinationId});
}

// The loader checks a preset's nodes against these keys, and the target list passed to
// GenerateTasks follows the same positions. Change them together.
std::vector<std::string> EscortQuestPreset::NodeKeys() const { return {QuestNode::DestinationNodeBaseKey}; }

std::string EscortQuestPreset::GetTargetDescription(const Quest& quest) const {
  return "Escort to: " + DestinationName(quest);
}

std::string EscortQuestPreset::GetProgressDescription(const Quest& quest) const {
  return GetTargetDescription(quest);
}

std::vector<QuestTask> RescueQuestPreset::CreateRescueQuestTasks(const std::string& survivorId) const {
  // The second entry holds the destination's place; a destination set in the preset replaces it.
  return GenerateTasks({survivorId, ""});
}

std::vector<std::string> RescueQuestPreset::NodeKeys() const {
  return {QuestNode::RescueNodeBaseKey, QuestNode::DestinationNodeBaseKey};
}

std::string RescueQuestPreset::GetTargetDescription(const Quest& quest) const {
  // The target is the survivor's name in id form. Turning it back works because the loader accepts
  // only names that survive the trip to an id and back.
  return "Rescue " + TextExtensions::ToName(FirstTask(quest).TargetId());
}

std::string RescueQuestPreset::GetProgressDescription(const Quest& quest) const {
  return FirstTask(quest).IsCompleted() ? GoToDestination(quest) : GetTargetDescription(quest);
}

std::vector<QuestTask> BattleQuestPreset::CreateBattleQuestTasks(
    const std::string& finalDestinationId) const {
  // The first entry only keeps the destination at position 1, beside its node. The loader insists
  // that the battle node has its own target, so for loaded presets the entry goes unused.
  return GenerateTasks({"", finalDestinationId});
}

std::vector<std::string> BattleQuestPreset::NodeKeys() const {
  return {QuestNode::BattleNodeBaseKey, QuestNode::DestinationNodeBaseKey};
}

std::string BattleQuestPreset::GetTargetDescription(const Quest& quest) const {
  return "Take part in any battle and go to the " + DestinationName(quest);
}

std::string BattleQuestPreset::GetProgressDescription(const Quest& quest) const {
  return FirstTask(quest).IsCompleted() ? GoToDestination(quest) : GetTargetDescription(quest);
}

std::string DiscoverQuestPreset::GetSpecialAreaId(SpecialArea specialAreaType) {
  switch (specialAreaType) {
    case SpecialArea::Plantation:
      return PlantationDiscoveryId;
    case SpecialArea::Village:
      return VillageDiscoveryId;
  }
  // Reached only by a value outside the cases above; a new special area needs its own id there.
  throw std::out_of_range("specialAreaType");
}

std::string DiscoverQuestPreset::GetDiscoverTaskId(SpecialArea specialAreaType) {
  return QuestNode::GetDiscoverTaskId(GetSpecialAreaId(specialAreaType));
}

// Relies on NodeKeys putting the discovery node first.
std::string DiscoverQuestPreset::GetDiscoverTargetId() const { return QuestNodes.at(0).TargetId; }

std::vector<QuestTask> DiscoverQuestPreset::CreateDiscoverQuestTasks(
    const std::string& finalDestinationId) const {
  // As with battles, the first entry fills the place of a node whose target comes from the preset.
  return GenerateTasks({"", finalDestinationId});
}

std::vector<std::string> DiscoverQuestPreset::NodeKeys() const {
  return {QuestNode::DiscoverNodeBaseKey, QuestNode::DestinationNodeBaseKey};
}

std::string DiscoverQuestPreset::GetTargetDescription(const Quest& quest) const {
  return fmt::format("Discover {0} and retrun to the {1}",
                     TextExtensions::Capitalize(FirstTask(quest).TargetId()), DestinationName(quest));
}

std::string DiscoverQuestPreset::GetProgressDescription(const Quest& quest) const {
  return FirstTask(quest).IsCompleted() ? "Return to the " + DestinationName(quest)
                                        : GetTargetDescription(quest);
}

std::string DeliverGoodsQuestPreset::GetSingleTaskTargetDescription(std::string_view itemName,
                                                                    float targetAmount) {
  // The fraction is cut off first, so rounding up has nothing left to raise: 4.9 is shown as x4,
  // not x5.
  return fmt::format("{0} <b><color=green>x{1}</color></b>", itemName,
                     CeilTo<int32_t>(std::trunc(targetAmount)));
}

int DeliverGoodsQuestPreset::CalculateMaxOrdersCount(int tier) const {
  // Whole-number division adds an order at every second tier: from a base of 2, tiers 0 and 1
  // allow 2 orders, tiers 2 and 3 allow 3. A negative tier counts as 0. The loader uses this to
  // check that the highest count still fits the goods available.
  return BaseMaxOrdersAmount + std::max(tier, 0) / TiersPerExtraOrder;
}

std::pair<int, int> DeliverGoodsQuestPreset::CalculateItemQuantityRange(int tier) const {
  // With a base of 5, tier 3 gives 5 + 2 * 3 = 11 as the least and 14 as the most.
  const int least = BaseItemQuantity + ExtraPiecesPerTier * tier;
  return {least, least + OrderSizeSpread};
}

std::vector<QuestTask> DeliverGoodsQuestPreset::GenerateTasks(int tier) const {
  std::vector<QuestTask> orders;
  std::vector<std::string> ordered;
  const int count = Randomizer::GetRandomNumber(std::pair(1, CalculateMaxOrdersCount(tier)));
  for (int order = 0; order < count; ++order) {
    const ItemPreset* item =
        CommonGameAssets::GetDroppableRandomItem(std::nullopt, ItemSpecialSource, ordered);
    // The goods already ordered are passed to the draw, which can run out of others. The quest
    // then keeps the orders made so far, so callers may get fewer than count, or an empty list if
    // the first draw finds nothing.
    if (!item) break;
    const int pieces = Randomizer::GetRandomNumber(CalculateItemQuantityRange(tier));
    orders.emplace_back("", item->ItemId, static_cast<float>(pieces));
    // Must follow each order, or a later draw could pick the same goods again.
    ordered.push_back(item->ItemId);
  }
  return orders;
}

std::string DeliverGoodsQuestPreset::GetTargetDescription(const Quest& quest) const {
  return DescribeOrders(quest, /*withPiecesHeld=*/false);
}

std::string DeliverGoodsQuestPreset::GetProgressDescription(const Quest& quest) const {
  return DescribeOrders(quest, /*withPiecesHeld=*/true);
}

}  // namespace Brinehold
