/*
 * Copies the quests of a journal, with their tasks and rewards, into records that hold no pointers
 * to the model. QuestJournalDTO builds one QuestDTO per quest, and that constructor copies the
 * giver's details and the preset's id by value.
 */
#include "state/save/quest_journal_dto.h"

#include <utility>

#include "state/data/item_preset.h"
#include "state/data/quest_presets.h"
#include "state/model/quest_journal.h"

namespace Brinehold {

QuestDTO::QuestDTO(const Quest& quest)
    : questId(quest.QuestId()),
      questGiverId(quest.GetQuestGiver().Id),
      questGiverName(quest.GetQuestGiver().Name),
      questGiverAvatarId(quest.GetQuestGiver().AvatarId),
      questGiverRarity(quest.GetQuestGiver().Rarity),
      taskOrder(quest.GetTaskOrder()),
      questPresetId(quest.CurrentQuestPreset().QuestPresetId),
      questDescriptionId(quest.QuestDescriptionId()) {
  for (const QuestTask& task : quest.Tasks()) {
    tasks.push_back({task.TypeKey(), task.Progress(), task.ProgressTarget(), task.TargetId(), task.Status(),
                     task.CompletionCooldownDate()});
  }
  for (const Reward& reward : quest.Rewards()) {
    const ItemPreset* item = reward.GetItemPreset();
    // The preset is null for a reward that carries no item; the empty id then stays out of the
    // JSON.
    rewards.push_back({reward.GetRewardType(), reward.RewardAmount(), item ? item->ItemId : ""});
  }
}

QuestJournalDTO::QuestJournalDTO(const QuestJournal& questJournal, std::string saveVersion)
    : saveVersion(std::move(saveVersion)) {
  for (const auto& quest : questJournal.DeliverGoodsQuests()) deliverGoodsQuests.emplace_back(*quest);
  for (const auto& quest : questJournal.Quests()) quests.emplace_back(*quest);
}

}  // namespace Brinehold
