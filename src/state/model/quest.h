#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "state/model/quest_giver.h"
#include "state/model/quest_task.h"
#include "state/model/reward.h"

namespace Brinehold {

class Quest;
struct BaseQuestPreset;
struct QuestDTO;

// A quest is shared between whoever offers it, the journal and the views that show it.
using QuestList = std::vector<std::shared_ptr<Quest>>;

// Tasks that pay rewards once all are done. A quest is offered, then accepted (active), and ends by
// being collected or discarded. Make one with std::make_shared.
class Quest : public std::enable_shared_from_this<Quest> {
 public:
  Quest(std::string questId, const BaseQuestPreset& currentQuestPreset, TaskOrder taskOrder,
        QuestGiver questGiver, std::vector<QuestTask> questTasks, std::vector<Reward> rewards);
  // An accepted quest from the save. A reward whose item has left the catalogue is logged and dropped.
  Quest(const QuestDTO& record, const BaseQuestPreset& currentQuestPreset);

  const std::string& QuestId() const { return _questId; }
  const QuestGiver& GetQuestGiver() const { return _questGiver; }
  TaskOrder GetTaskOrder() const { return _taskOrder; }
  const std::vector<QuestTask>& Tasks() const { return _tasks; }
  const std::vector<Reward>& Rewards() const { return _rewards; }
  const BaseQuestPreset& CurrentQuestPreset() const { return _currentQuestPreset; }
  bool IsEscortQuest() const;

  // What the quest asks, what is left of it, and its story.
  std::string GetTargetDescription() const;
  std::string GetProgressDescription() const;
  std::string GetQuestDescription() const;
  std::optional<int> QuestDescriptionId() const { return _questDescriptionId; }

  bool IsActive() const { return _isActive; }
  bool CanAcceptQuest() const { return !_isActive; }
  void Activate();
  // False when the quest has no such task or it cannot be done yet.
  bool SetTaskProgress(std::string_view taskId, float value);
  bool IsCompleted() const;
  bool IsLastTaskCompleted(std::string_view taskId) const;

  // Collects a completed quest. There are no rewards before it is completed, nor after it has ended.
  std::vector<Reward> CompleteAndGiveRewards();
  // Ends the quest without rewards.
  void Discard() { _hasEnded = true; }

  // The last task with that id, or null.
  QuestTask* GetFinalDestinationTask(std::string_view taskId);
  // Where the quest ends, when it ends somewhere and the place is known.
  std::optional<std::string> TryGetFinalDestinationId() const;
  void TrySetFinalDestination(std::string id);

  Engine::Event<Quest&> OnQuestCompleted;  // It was collected.
  Engine::Event<> OnQuestStatusChanged;    // Once for every change of a task's status.

 private:
  bool CanSetTaskProgress(std::string_view taskId) const;
  bool EndsAtDestination() const;
  void ActivateTask(QuestTask& task);
  void OnTaskStatusChanged(const QuestTask& task);

  std::string _questId;
  QuestGiver _questGiver;
  bool _isActive;
  bool _hasEnded = false;
  TaskOrder _taskOrder;
  std::vector<QuestTask> _tasks;
  std::vector<Reward> _rewards;
  std::optional<int> _questDescriptionId;
  const BaseQuestPreset& _currentQuestPreset;
};

}  // namespace Brinehold
