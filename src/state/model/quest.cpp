/*
 * Carries a quest from offer to collection by passing reports to its tasks and announcing their
 * changes of status. Activate opens the first task or all of them, depending on the task order.
 * SetTaskProgress then finds the task, lets it judge the new value and hands a changed status to
 * OnTaskStatusChanged, which opens the next task of a Single quest and raises
 * OnQuestStatusChanged. After CompleteAndGiveRewards or Discard no report is taken. The texts come
 * from the preset, which is held by reference and so has to outlive the quest.
 */
#include "state/model/quest.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "state/data/common_game_assets.h"
#include "state/data/quest_presets.h"
#include "state/model/quest_node.h"
#include "state/save/quest_journal_dto.h"
#include "state/save/saved_ids.h"

namespace Brinehold {
namespace {

std::vector<Reward> RestoreRewards(const std::vector<RewardDTO>& records) {
  std::vector<Reward> rewards;
  for (const RewardDTO& record : records) {
    // Goods go through the constructor that takes their preset, because the one that takes a type
    // throws for RewardType::Item.
    if (record.rewardType != RewardType::Item) {
      rewards.emplace_back(record.rewardType, record.amount);
    } else if (const ItemPreset* item = CommonGameAssets::GetItemPreset(record.itemPresetId)) {
      rewards.emplace_back(*item, record.amount);
    }
  }
  return rewards;
}

}  // namespace

Quest::Quest(std::string questId, const BaseQuestPreset& currentQuestPreset, TaskOrder taskOrder,
             QuestGiver questGiver, std::vector<QuestTask> questTasks, std::vector<Reward> rewards)
    : _questId(std::move(questId)),
      _questGiver(std::move(questGiver)),
      _isActive(false),
      _taskOrder(taskOrder),
      _tasks(std::move(questTasks)),
      _rewards(std::move(rewards)),
      _questDescriptionId(currentQuestPreset.GetQuestDescriptionId()),
      _currentQuestPreset(currentQuestPreset) {}

// The tasks bring their saved status with them, so a restored quest does not go through Activate
// and raises nothing.
Quest::Quest(const QuestDTO& record, const BaseQuestPreset& currentQuestPreset)
    : _questId(record.questId),
      _questGiver{record.questGiverId, record.questGiverName,
                  SavedIds::AvatarOrDefault(record.questGiverAvatarId), record.questGiverRarity},
      _isActive(true),
      _taskOrder(record.taskOrder),
      _tasks(record.tasks.begin(), record.tasks.end()),
      _rewards(RestoreRewards(record.rewards)),
      _questDescriptionId(record.questDescriptionId),
      _currentQuestPreset(currentQuestPreset) {}

bool Quest::IsEscortQuest() const {
  return dynamic_cast<const EscortQuestPreset*>(&_currentQuestPreset) != nullptr;
}

std::string Quest::GetTargetDescription() const { return _currentQuestPreset.GetTargetDescription(*this); }

std::string Quest::GetProgressDescription() const {
  return _currentQuestPreset.GetProgressDescription(*this);
}

std::string Quest::GetQuestDescription() const {
  return _currentQuestPreset.GetQuestDescription(_questDescriptionId.value_or(0));
}

void Quest::Activate() {
  _isActive = true;
  for (QuestTask& task : _tasks) {
    ActivateTask(task);
    // The later tasks of a Single quest are opened one at a time by OnTaskStatusChanged.
    if (_taskOrder == TaskOrder::Single) break;
  }
}

void Quest::ActivateTask(QuestTask& task) {
  if (task.Activate()) OnTaskStatusChanged(task);
}

// The value replaces the old progress and is not added to it. With a target of 3, reports of 1 and
// then 2 both return true but raise nothing, since the status stays the same.
bool Quest::SetTaskProgress(std::string_view taskId, float value) {
  if (!CanSetTaskProgress(taskId)) return false;
  const auto task =
      std::find_if(_tasks.begin(), _tasks.end(), [&](const QuestTask& each) { return each.IsTask(taskId); });
  if (task == _tasks.end()) return false;
  if (task->SetProgress(value)) OnTaskStatusChanged(*task);
  return true;
}

bool Quest::CanSetTaskProgress(std::string_view taskId) const {
  if (!_isActive || _hasEnded) return false;
  if (_taskOrder == TaskOrder::Parallel) return true;
  // A Single quest takes its tasks in order. With A completed, B active and C waiting, a report
  // for B passes unless B has a cooldown, while one for C stops at B.
  for (const QuestTask& task : _tasks) {
    if (task.IsTask(taskId)) return !task.HasCooldown();
    if (!task.IsCompleted()) {
      Engine::Log::Information("Task is not completed: {id}", task.TaskId());
      return false;
    }
  }
  // An unknown id gets here once all tasks are completed; the search in SetTaskProgress then turns
  // it down.
  return true;
}

// Activating the next task comes back through here, so its event is raised before that of the task
// just completed. Completing the first of two tasks therefore raises twice, and completing the
// second raises once.
void Quest::OnTaskStatusChanged(const QuestTask& task) {
  if (task.IsCompleted() && _taskOrder == TaskOrder::Single) {
    const auto next = std::find_if(_tasks.begin(), _tasks.end(), [](const QuestTask& each) {
      return each.Status() == TaskStatus::InActive;
    });
    if (next != _tasks.end()) ActivateTask(*next);
  }
  OnQuestStatusChanged.Raise();
}

// Also true for a quest without tasks.
bool Quest::IsCompleted() const {
  return std::all_of(_tasks.begin(), _tasks.end(), [](const QuestTask& task) { return task.IsCompleted(); });
}

bool Quest::IsLastTaskCompleted(std::string_view taskId) const {
  return !_tasks.empty() && _tasks.back().IsTask(taskId) && _tasks.back().IsCompleted();
}

std::vector<Reward> Quest::CompleteAndGiveRewards() {
  if (_hasEnded || !IsCompleted()) return {};
  // Set before the event, so that a listener who calls this again gets no second set of rewards.
  _hasEnded = true;
  const std::shared_ptr<Quest> self = shared_from_this();  // The journal is about to let go of it.
  OnQuestCompleted.Raise(*this);
  return _rewards;
}

// Searches from the back, while SetTaskProgress takes the first match. The pointer leads into
// _tasks and must not be kept longer than the quest.
QuestTask* Quest::GetFinalDestinationTask(std::string_view taskId) {
  const auto task = std::find_if(_tasks.rbegin(), _tasks.rend(),
                                 [&](const QuestTask& each) { return each.IsTask(taskId); });
  return task == _tasks.rend() ? nullptr : &*task;
}

bool Quest::EndsAtDestination() const {
  return !_tasks.empty() && _tasks.back().IsTaskType(QuestNode::DestinationNodeBaseKey);
}

std::optional<std::string> Quest::TryGetFinalDestinationId() const {
  if (!EndsAtDestination() || _tasks.back().TargetId().empty()) return std::nullopt;
  return _tasks.back().TargetId();
}

// The new target also changes the task's id: once it is "bay", the task answers to
// "destination_bay".
void Quest::TrySetFinalDestination(std::string id) {
  if (EndsAtDestination()) _tasks.back().SetTargetId(std::move(id));
}

}  // namespace Brinehold
