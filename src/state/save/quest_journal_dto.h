/*
 * Describes how quests are laid out in JSON: a journal holds two lists of quests, and each quest
 * holds its tasks and rewards. RecordJson runs each Members list for writing and reading alike,
 * and nested records recurse through their own lists. An error on reading gathers its path on the
 * way out, as in "quests: rewards: amount: number out of range".
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/util/date_time.h"
#include "state/util/enums.h"

namespace Brinehold {

class Quest;
class QuestJournal;

struct RewardDTO {
  // Written as its number, not its name: renumbering RewardType changes what older records mean,
  // and an undeclared number throws on reading.
  RewardType rewardType = RewardType::Gold;
  uint32_t amount = 0;
  std::string itemPresetId;

  static void Members(auto& self, auto& member) {
    member("reward_type", self.rewardType);
    member("amount", self.amount);
    member.UnlessEmpty("item_preset_id", self.itemPresetId);
  }
};

// Filled by position in the QuestDTO constructor, so swapping progress and progressTarget here
// would compile and exchange the two values.
struct QuestTaskDTO {
  std::string key;
  float progress = 0;
  float progressTarget = 0;
  std::string targetId;
  TaskStatus status = TaskStatus::InActive;
  std::optional<DateTime> completitionCooldownDate;  // Misspelt in the players' files, so it stays.

  static void Members(auto& self, auto& member) {
    member("key", self.key);
    member("progress", self.progress);
    member("progress_target", self.progressTarget);
    member.UnlessEmpty("target_id", self.targetId);
    member("status", self.status);
    member("completition_cooldown_date", self.completitionCooldownDate);
  }
};

struct QuestDTO {
  std::string questId;
  std::string questGiverId;
  std::string questGiverName;
  std::string questGiverAvatarId;
  Rarity questGiverRarity = Rarity::Common;
  TaskOrder taskOrder = TaskOrder::Single;
  std::vector<QuestTaskDTO> tasks;
  std::vector<RewardDTO> rewards;
  std::string questPresetId;
  // Absent is not the same as 0: an absent id is left out of the JSON, while 0 is written.
  std::optional<int> questDescriptionId;

  QuestDTO() = default;
  explicit QuestDTO(const Quest& quest);

  static void Members(auto& self, auto& member) {
    member("quest_id", self.questId);
    member("quest_giver_id", self.questGiverId);
    member("quest_giver_name", self.questGiverName);
    member("quest_giver_avatar_id", self.questGiverAvatarId);
    member("quest_giver_rarity", self.questGiverRarity);
    member("task_order", self.taskOrder);
    member("tasks", self.tasks);
    member("rewards", self.rewards);
    member("quest_preset_id", self.questPresetId);
    member("quest_description_id", self.questDescriptionId);
  }
};

// The record of the save file "Quests".
struct QuestJournalDTO {
  std::vector<QuestDTO> deliverGoodsQuests;
  std::vector<QuestDTO> quests;
  std::string saveVersion;

  QuestJournalDTO() = default;
  QuestJournalDTO(const QuestJournal& questJournal, std::string saveVersion);

  static void Members(auto& self, auto& member) {
    member.UnlessEmpty("deliver_goods_quests", self.deliverGoodsQuests);
    member.UnlessEmpty("quests", self.quests);
    member("save_version", self.saveVersion);
  }
};

}  // namespace Brinehold
