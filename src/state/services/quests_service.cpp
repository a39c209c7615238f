/*
 * Keeps the quest log and listens to each logged quest, so that collecting it clears up the log
 * and the ship. Ordinary quests and deliveries have separate lists and handlers: the first kind
 * puts passengers ashore, the second takes goods from the hold. Loading renews the subscriptions,
 * then brings deliveries and passengers into line with the ship, so it reaches the ship service
 * through GameServicesManager.
 */
#include "state/services/quests_service.h"

#include <algorithm>

#include "engine/core/log.h"
#include "state/model/quest_node.h"
#include "state/save/quest_journal_dto.h"
#include "state/services/game_services_manager.h"
#include "state/services/ship_service.h"
#include "state/util/randomizer.h"
#include "state/util/text_extensions.h"

namespace Brinehold {
namespace {

using CollectionsExtensions::Where;

// Every task but a delivery order is done by a single report.
constexpr float ReportedProgress = 1;

ShipService& GetShipService() { return GameServicesManager::Instance().GetShipService(); }

// One open rescue task is enough, whatever the state of the quest's other tasks.
bool AwaitsRescue(const std::shared_ptr<Quest>& quest) {
  return std::any_of(quest->Tasks().begin(), quest->Tasks().end(), [](const QuestTask& task) {
    return task.IsTaskType(QuestNode::RescueNodeBaseKey) && !task.IsCompleted();
  });
}

}  // namespace

QuestJournal& QuestsService::Journal() {
  if (!_questJournal) LoadData();
  return *_questJournal;
}

void QuestsService::OnQuestAccepted(const std::shared_ptr<Quest>& quest) {
  // A quest that the log does not take is not followed either, so its handler is not subscribed
  // here a second time.
  if (!Journal().AddQuestToLog(quest)) return;
  Follow(*quest);
  MarkAsDirty();
}

void QuestsService::OnDeliverGoodsQuestAccepted(const std::shared_ptr<Quest>& quest) {
  // The hold goes along because a delivery's progress follows the cargo.
  if (!Journal().AddDeliverGoodsQuestToLog(quest, GetShipService().GetShip().GetCargo())) return;
  FollowDelivery(*quest);
  MarkAsDirty();
}

void QuestsService::Follow(Quest& quest) {
  quest.OnQuestCompleted.Subscribe(*this, [this](Quest& collected) { OnQuestCompleted(collected); });
}

void QuestsService::FollowDelivery(Quest& quest) {
  quest.OnQuestCompleted.Subscribe(*this,
                                   [this](Quest& collected) { OnDeliverGoodsQuestCompleted(collected); });
}

void QuestsService::SetQuestTaskProgress(std::string_view taskId) {
  if (Journal().SetQuestTaskProgress(taskId, ReportedProgress)) MarkAsDirty();
}

void QuestsService::SetQuestTaskProgress(Quest& quest, std::string_view taskId) {
  if (quest.SetTaskProgress(taskId, ReportedProgress)) MarkAsDirty();
}

void QuestsService::OnQuestCompleted(Quest& quest) {
  const std::shared_ptr<Quest> kept = quest.shared_from_this();  // The journal may be its last holder.
  quest.OnQuestCompleted.Unsubscribe(*this);
  // The quest leaves the log before its passengers leave the ship. RemoveSurvivor asks the log who
  // is still a giver, and this quest's giver should no longer count.
  Journal().RemoveQuestFromLog(quest);
  GetShipService().TryRemoveQuestPassengers(quest);
  MarkAsDirty();
}

void QuestsService::OnDeliverGoodsQuestCompleted(Quest& questCompleted) {
  questCompleted.OnQuestCompleted.Unsubscribe(*this);
  Journal().RemoveDeliverGoodsQuestFromLog(questCompleted);
  for (const QuestTask& order : questCompleted.Tasks()) {
    // Takes the amount ordered, not all that is aboard: with 8 crates in the hold and an order for
    // 5, 3 remain. The target is a float and is cut to a whole number.
    GetShipService().RemoveCargoItems(order.TargetId(), static_cast<int>(order.ProgressTarget()));
  }
  MarkAsDirty();
}

QuestList QuestsService::GetCompletedQuests() {
  return Where(Journal().Quests(), [](const auto& quest) { return quest->IsCompleted(); });
}

std::shared_ptr<Quest> QuestsService::TryGetRescueQuest() {
  return Randomizer::GetRandomElement(Where(Journal().Quests(), AwaitsRescue));
}

QuestList QuestsService::GetCompletedPassengersQuest(const std::vector<std::string>& currentPassengers,
                                                     std::string_view locationId) {
  const std::string arrival = QuestNode::GetDestinationTaskId(locationId);
  return Where(Journal().Quests(), [&](const auto& quest) {
    // The giver must be aboard and the quest's last task must be the arrival at this very place,
    // so a quest that ends elsewhere is left out.
    return CollectionsExtensions::Contains(currentPassengers, quest->GetQuestGiver().Id) &&
           quest->IsLastTaskCompleted(arrival);
  });
}

std::optional<std::string> QuestsService::Save(bool /*isQuitting*/) {
  if (!_questJournal) return std::nullopt;
  return ToJson(QuestJournalDTO(*_questJournal, SaveVersion::Current));
}

void QuestsService::LoadData() {
  LoadRecord<QuestJournalDTO>([this](const QuestJournalDTO& record) { Restore(record); });
  // Runs after the log is in place, restored or new, since it judges passengers by it. With an
  // empty log nobody is accounted for and everybody aboard goes ashore.
  PutAshoreThoseWithoutAQuest();
}

void QuestsService::Restore(const QuestJournalDTO& record) {
  _questJournal = std::make_unique<QuestJournal>(record);
  // Subscriptions are not part of the record, so without these loops a restored quest could be
  // collected and stay in the log.
  for (const auto& quest : _questJournal->DeliverGoodsQuests()) FollowDelivery(*quest);
  for (const auto& quest : _questJournal->Quests()) Follow(*quest);

  // Progress that follows the cargo causes no write, so after a kill it is older than the saved hold.
  if (!_questJournal->DeliverGoodsQuests().empty())
    UpdateDeliverGoodsQuests(GetShipService().GetShip().GetCargo());
}

// Somebody whose quest was dropped, or whose quest the saved log lacks (a lost file, or a kill between
// the writing of the ship and of the log), would otherwise keep a cabin for ever: the cabins put ashore
// only a quest's giver.
void QuestsService::PutAshoreThoseWithoutAQuest() {
  ShipService& ships = GetShipService();
  // Loops over a copy, as RemovePassenger changes the ship's own list.
  for (const Passenger& passenger : std::vector<Passenger>(ships.GetShip().Passengers())) {
    if (IsAccountedFor(passenger)) continue;
    Engine::Log::Warning("{name} went ashore, as no quest in the log is theirs", passenger.PassengerName);
    ships.RemovePassenger(passenger.PassengerId);
  }
}

// A quest's giver, or the survivor whom a quest has rescued.
bool QuestsService::IsAccountedFor(const Passenger& passenger) const {
  if (_questJournal->IsQuestGiver(passenger.PassengerId)) return true;
  return std::any_of(_questJournal->Quests().begin(), _questJournal->Quests().end(), [&](const auto& quest) {
    return std::any_of(quest->Tasks().begin(), quest->Tasks().end(), [&](const QuestTask& task) {
      return task.IsTaskType(QuestNode::RescueNodeBaseKey) && task.IsCompleted() &&
             TextExtensions::ToName(task.TargetId()) == passenger.PassengerName;
    });
  });
}

}  // namespace Brinehold
