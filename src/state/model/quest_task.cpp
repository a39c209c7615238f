/*
 * Compares a task's progress with its target and tells the owning quest when that changes the
 * status. The quest opens the task with Activate and feeds it through SetProgress; the returned
 * flag decides whether the quest announces anything.
 */
#include "state/model/quest_task.h"

#include <algorithm>

#include "state/model/quest_node.h"
#include "state/save/quest_journal_dto.h"
#include "state/util/text_extensions.h"

namespace Brinehold {

QuestTask::QuestTask(std::string key, std::string targetId, float progressTarget)
    : _typeKey(std::move(key)), _targetId(std::move(targetId)), _progressTarget(progressTarget) {}

QuestTask::QuestTask(const QuestTaskDTO& record)
    : _typeKey(record.key),
      _targetId(record.targetId),
      _progress(record.progress),
      _progressTarget(record.progressTarget),
      _status(record.status),
      _completionCooldownDate(record.completitionCooldownDate) {}

std::string QuestTask::TaskId() const {
  // A delivery order has no type key, so its id is the bare item id, without an underscore.
  return _typeKey.empty() ? _targetId : QuestNode::GetTaskId(_typeKey, _targetId);
}

bool QuestTask::IsTask(std::string_view taskId) const {
  return TextExtensions::EqualsIgnoreCase(TaskId(), taskId);
}

bool QuestTask::IsTaskType(std::string_view taskKey) const {
  return TextExtensions::EqualsIgnoreCase(_typeKey, taskKey);
}

float QuestTask::ProgressNormalized() const {
  // A target of 0 counts as full, which also avoids dividing by it; 5 of 4 is held at 1.
  return _progressTarget > 0 ? std::clamp(_progress / _progressTarget, 0.0f, 1.0f) : 1.0f;
}

void QuestTask::SetCooldownDate(DateTime cooldownDate) {
  if (!_completionCooldownDate) _completionCooldownDate = cooldownDate;
}

bool QuestTask::HasCooldown() const {
  return _completionCooldownDate && DateTime::Now() < *_completionCooldownDate;
}

bool QuestTask::Activate() {
  if (_status != TaskStatus::InActive) return false;
  _status = TaskStatus::Active;
  return true;
}

bool QuestTask::SetProgress(float amount) {
  _progress = amount;
  // With a target of 3, going from 2 to 3 completes the task and from 3 to 2 reopens it; from 3 to
  // 4 nothing changes and the result is false.
  if (IsProgressSufficientToComplete() == IsCompleted()) return false;
  _status = IsCompleted() ? TaskStatus::Active : TaskStatus::Completed;
  return true;
}

}  // namespace Brinehold
