/*
 * Keeps deliveries and other quests in two lists and turns what happens in the game into progress
 * on their tasks. Reports by task id go to the other quests, while deliveries are recounted from
 * the cargo. Append subscribes the journal to a quest and Remove ends that, so a change of status
 * in a logged quest reaches OnQuestLogUpdated, which all journals share.
 */
#include "state/model/quest_journal.h"

#include "state/model/cargo.h"
#include "state/model/quests_factory.h"
#include "state/save/quest_journal_dto.h"
#include "state/util/text_extensions.h"

namespace Brinehold {
namespace {

// Letter case does not count here, whereas GetQuestByGiverId compares giver ids exactly.
std::shared_ptr<Quest> FindQuest(const QuestList& list, std::string_view questId) {
  for (const auto& quest : list) {
    if (TextExtensions::EqualsIgnoreCase(quest->QuestId(), questId)) return quest;
  }
  return nullptr;
}

// Reports the full quantity each time, so a delivery can reopen: with 5 ordered and 5 aboard it is
// completed, and after one is sold the count of 4 makes it active again.
void CountGoods(Quest& delivery, const Cargo& cargo) {
  for (const QuestTask& order : delivery.Tasks()) {
    delivery.SetTaskProgress(order.TaskId(),
                             static_cast<float>(cargo.GetCargoItemQuantity(order.TargetId())));
  }
}

}  // namespace

// Loading appends without calling UpdateQuests, so it raises no event.
QuestJournal::QuestJournal(const QuestJournalDTO& record) {
  for (const QuestDTO& saved : record.deliverGoodsQuests) {
    if (const auto quest = QuestsFactory::GenerateDeliverGoodsQuest(saved))
      Append(_deliverGoodsQuests, quest);
  }
  for (const QuestDTO& saved : record.quests) {
    if (const auto quest = QuestsFactory::GenerateQuest(saved)) Append(_quests, quest);
  }
}

QuestList QuestJournal::GetCurrentQuests(QuestFilter currentQuestFilter) const {
  const bool wantsCompleted = currentQuestFilter == QuestFilter::Completed;
  QuestList matches;
  for (const QuestList* list : {&_deliverGoodsQuests, &_quests}) {
    for (const auto& quest : *list) {
      // A filter other than Completed selects the quests that are not completed.
      if (quest->IsCompleted() == wantsCompleted) matches.push_back(quest);
    }
  }
  return matches;
}

std::shared_ptr<Quest> QuestJournal::GetQuest(std::string_view questId) const {
  return FindQuest(_quests, questId);
}

std::shared_ptr<Quest> QuestJournal::GetQuestByGiverId(std::string_view questGiverId) const {
  for (const auto& quest : _quests) {
    if (quest->GetQuestGiver().Id == questGiverId) return quest;
  }
  return nullptr;
}

std::vector<Reward> QuestJournal::GetQuestGiverRewards(std::string_view questGiverId) const {
  const std::shared_ptr<Quest> quest = GetQuestByGiverId(questGiverId);
  return quest ? quest->Rewards() : std::vector<Reward>();
}

bool QuestJournal::AddQuestToLog(const std::shared_ptr<Quest>& quest) {
  if (FindQuest(_quests, quest->QuestId())) return false;
  // Activated before Append subscribes to it, so that listeners hear of the new quest once, from
  // UpdateQuests, and not for its tasks as well.
  quest->Activate();
  Append(_quests, quest);
  UpdateQuests();
  return true;
}

bool QuestJournal::AddDeliverGoodsQuestToLog(const std::shared_ptr<Quest>& quest, const Cargo& cargo) {
  if (FindQuest(_deliverGoodsQuests, quest->QuestId())) return false;
  quest->Activate();
  // Has to follow Activate, because an inactive quest refuses progress. Goods already aboard count
  // at once, and may complete the delivery right here.
  CountGoods(*quest, cargo);
  Append(_deliverGoodsQuests, quest);
  UpdateQuests();
  return true;
}

// Both walk a copy of their list, because whoever hears of the progress may collect a quest.
bool QuestJournal::SetQuestTaskProgress(std::string_view taskId, float value) {
  bool wasTaken = false;
  // The |= calls every quest even after one has taken the report, so two quests with the same task
  // both move on.
  for (const auto& quest : QuestList(_quests)) wasTaken |= quest->SetTaskProgress(taskId, value);
  return wasTaken;
}

void QuestJournal::UpdateDeliverGoodsQuests(const Cargo& cargo) {
  for (const auto& quest : QuestList(_deliverGoodsQuests)) CountGoods(*quest, cargo);
}

void QuestJournal::Append(QuestList& list, const std::shared_ptr<Quest>& quest) {
  quest->OnQuestStatusChanged.Subscribe(*this, [] { UpdateQuests(); });
  list.push_back(quest);
}

// The list may hold the last reference to the quest, so it is unsubscribed first and not touched
// after the erase.
void QuestJournal::Remove(QuestList& list, Quest& quest) {
  quest.OnQuestStatusChanged.Unsubscribe(*this);
  std::erase_if(list, [&](const auto& logged) { return logged.get() == &quest; });
  UpdateQuests();
}

}  // namespace Brinehold
