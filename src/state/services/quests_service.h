#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/model/quest_journal.h"
#include "state/save/saveable_service.h"

namespace Brinehold {

struct Passenger;

// Owns and saves the QuestJournal. When a quest is collected it takes the quest out of the log, its
// passengers off the ship and its goods out of the hold.
class QuestsService : public SaveableService {
 public:
  const QuestJournal& GetQuestJournal() { return Journal(); }

  // Only logs the quest. GameServicesManager::OnQuestAccepted also brings its giver aboard.
  void OnQuestAccepted(const std::shared_ptr<Quest>& quest);
  void OnDeliverGoodsQuestAccepted(const std::shared_ptr<Quest>& quest);
  // Reports that something happened, by one of QuestNode's task ids: to every quest, or to one.
  void SetQuestTaskProgress(std::string_view taskId);
  void SetQuestTaskProgress(Quest& quest, std::string_view taskId);
  void UpdateDeliverGoodsQuests(const Cargo& cargo) { Journal().UpdateDeliverGoodsQuests(cargo); }
  // Takes a collected or discarded quest out of the log and its passengers off the ship.
  void OnQuestCompleted(Quest& quest);

  bool HasAnyQuestCompleted() { return Journal().HasAnyQuestCompleted(); }
  QuestList GetCurrentQuests(QuestFilter filter) { return Journal().GetCurrentQuests(filter); }

  // The rest do not look at deliveries.
  std::shared_ptr<Quest> GetQuest(std::string_view questId) { return Journal().GetQuest(questId); }
  QuestList GetCompletedQuests();
  // A random one of the quests whose survivor is still at sea, or null.
  std::shared_ptr<Quest> TryGetRescueQuest();
  // The quests of those passengers that have been finished at that place.
  QuestList GetCompletedPassengersQuest(const std::vector<std::string>& currentPassengers,
                                        std::string_view locationId);
  bool IsQuestGiver(std::string_view giverId) { return Journal().IsQuestGiver(giverId); }
  std::vector<Reward> GetQuestGiverRewards(std::string_view giverId) {
    return Journal().GetQuestGiverRewards(giverId);
  }
  std::shared_ptr<Quest> GetQuestByGiverId(std::string_view giverId) {
    return Journal().GetQuestByGiverId(giverId);
  }

  std::string SaveKey() const override { return "Quests"; }
  std::optional<std::string> Save(bool isQuitting) override;
  void LoadData() override;

 protected:
  void CreateDefault() override { _questJournal = std::make_unique<QuestJournal>(); }

 private:
  QuestJournal& Journal();
  void Restore(const QuestJournalDTO& record);
  void Follow(Quest& quest);
  void FollowDelivery(Quest& quest);
  void OnDeliverGoodsQuestCompleted(Quest& questCompleted);
  void PutAshoreThoseWithoutAQuest();
  bool IsAccountedFor(const Passenger& passenger) const;

  std::unique_ptr<QuestJournal> _questJournal;
};

}  // namespace Brinehold
