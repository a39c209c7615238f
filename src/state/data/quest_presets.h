#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "state/data/reward_info.h"
#include "state/model/quest_node.h"
#include "state/model/quest_task.h"
#include "state/util/enums.h"

namespace Brinehold {

class Quest;

// A template for quests: it makes their tasks, rolls their rewards and words their texts.
// A tier is the number of the quest's rarity.
struct BaseQuestPreset {
  std::string QuestPresetId;
  std::vector<RewardInfo> Rewards;
  float BaseRewardFactor = 0;             // The growth of the rewards with each tier.
  std::vector<std::string> QuestStories;  // A story's id is its position, and is saved.
  std::string QuestInfo;                  // Explains this kind of quest.

  virtual ~BaseQuestPreset() = default;

  float CalculateRewardsBonus(int tier) const { return BaseRewardFactor * static_cast<float>(tier) + 1; }
  std::vector<Reward> GenerateRewards(int playerLevel, int tier) const;

  // Draws the story of a new quest.
  int GetQuestDescriptionId() const;
  // A random story when there is none of that id.
  std::string GetQuestDescription(int questDescriptionId) const;

  virtual std::string GetQuestType() const = 0;
  // What the quest asks, and what is left of it.
  virtual std::string GetTargetDescription(const Quest& quest) const = 0;
  virtual std::string GetProgressDescription(const Quest& quest) const = 0;
};

// A quest whose giver comes aboard, and whose tasks are done one after the other.
struct QuestPreset : BaseQuestPreset {
  std::vector<QuestNode> QuestNodes;

  // The keys of the nodes that this kind is built from, in order.
  virtual std::vector<std::string> NodeKeys() const = 0;
  int MaxQuestNodes() const { return static_cast<int>(NodeKeys().size()); }

 protected:
  // One task for each node; a node without a target of its own takes the one given for it.
  std::vector<QuestTask> GenerateTasks(const std::vector<std::string>& customTargets) const;
};

struct EscortQuestPreset : QuestPreset {
  bool UseRandomDestination() const;
  std::vector<QuestTask> CreateEscortQuestTasks(const std::string& destinationId) const;

  std::vector<std::string> NodeKeys() const override;
  std::string GetQuestType() const override { return "Escort Quest"; }
  std::string GetTargetDescription(const Quest& quest) const override;
  std::string GetProgressDescription(const Quest& quest) const override;
};

struct RescueQuestPreset : QuestPreset {
  // The destination stays empty until the survivor is found.
  std::vector<QuestTask> CreateRescueQuestTasks(const std::string& survivorId) const;

  std::vector<std::string> NodeKeys() const override;
  std::string GetQuestType() const override { return "Rescue Quest"; }
  std::string GetTargetDescription(const Quest& quest) const override;
  std::string GetProgressDescription(const Quest& quest) const override;
};

struct BattleQuestPreset : QuestPreset {
  static constexpr char BattleWithPiratesID[] = "pirates";

  std::vector<QuestTask> CreateBattleQuestTasks(const std::string& finalDestinationId) const;

  std::vector<std::string> NodeKeys() const override;
  std::string GetQuestType() const override { return "Battle Quest"; }
  std::string GetTargetDescription(const Quest& quest) const override;
  std::string GetProgressDescription(const Quest& quest) const override;
};

struct DiscoverQuestPreset : QuestPreset {
  static constexpr char PlantationDiscoveryId[] = "plantation";
  static constexpr char VillageDiscoveryId[] = "village";

  static std::string GetSpecialAreaId(SpecialArea specialAreaType);
  // The task that is done when a region with such an area opens.
  static std::string GetDiscoverTaskId(SpecialArea specialAreaType);

  std::string GetDiscoverTargetId() const;
  std::vector<QuestTask> CreateDiscoverQuestTasks(const std::string& finalDestinationId) const;

  std::vector<std::string> NodeKeys() const override;
  std::string GetQuestType() const override { return "Discovery Quest"; }
  std::string GetTargetDescription(const Quest& quest) const override;
  std::string GetProgressDescription(const Quest& quest) const override;
};

// Orders for the goods of one kind of special area.
struct DeliverGoodsQuestPreset : BaseQuestPreset {
  SpecialArea ItemSpecialSource = SpecialArea::Plantation;
  int32_t BaseMaxOrdersAmount = 1;
  int32_t BaseItemQuantity = 1;

  static std::string GetSingleTaskTargetDescription(std::string_view itemName, float targetAmount);

  int CalculateMaxOrdersCount(int tier) const;
  // Both ends included.
  std::pair<int, int> CalculateItemQuantityRange(int tier) const;
  // One task for each order, never two for the same goods.
  std::vector<QuestTask> GenerateTasks(int tier) const;

  std::string GetQuestType() const override { return "Delivery Goods Quest"; }
  std::string GetTargetDescription(const Quest& quest) const override;
  std::string GetProgressDescription(const Quest& quest) const override;
};

}  // namespace Brinehold
