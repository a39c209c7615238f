#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "state/model/quest.h"

namespace Brinehold {

class Cargo;
struct QuestJournalDTO;

// The accepted quests, in order of acceptance. Deliveries follow the cargo; the others follow the
// task ids that are reported to them. Change it through the QuestsService.
class QuestJournal : public Engine::Tracked {
 public:
  // A quest came or went, or one of its tasks changed status.
  static inline Engine::Event<> OnQuestLogUpdated;

  QuestJournal() = default;
  // A quest that the catalogue can no longer describe is logged and dropped.
  explicit QuestJournal(const QuestJournalDTO& record);

  const QuestList& DeliverGoodsQuests() const { return _deliverGoodsQuests; }
  const QuestList& Quests() const { return _quests; }
  // Deliveries first.
  QuestList GetCurrentQuests(QuestFilter currentQuestFilter) const;
  bool HasAnyQuestCompleted() const { return !GetCurrentQuests(QuestFilter::Completed).empty(); }

  // These four do not look at deliveries.
  std::shared_ptr<Quest> GetQuest(std::string_view questId) const;
  std::shared_ptr<Quest> GetQuestByGiverId(std::string_view questGiverId) const;
  bool IsQuestGiver(std::string_view questGiverId) const {
    return GetQuestByGiverId(questGiverId) != nullptr;
  }
  std::vector<Reward> GetQuestGiverRewards(std::string_view questGiverId) const;

  // Both activate the quest; false when it is in the log already.
  bool AddQuestToLog(const std::shared_ptr<Quest>& quest);
  bool AddDeliverGoodsQuestToLog(const std::shared_ptr<Quest>& quest, const Cargo& cargo);
  void RemoveQuestFromLog(Quest& quest) { Remove(_quests, quest); }
  void RemoveDeliverGoodsQuestFromLog(Quest& quest) { Remove(_deliverGoodsQuests, quest); }

  // True when at least one quest took the report.
  bool SetQuestTaskProgress(std::string_view taskId, float value);
  void UpdateDeliverGoodsQuests(const Cargo& cargo);

  static void UpdateQuests() { OnQuestLogUpdated.Raise(); }

 private:
  void Append(QuestList& list, const std::shared_ptr<Quest>& quest);
  void Remove(QuestList& list, Quest& quest);

  QuestList _deliverGoodsQuests;
  QuestList _quests;
};

}  // namespace Brinehold
