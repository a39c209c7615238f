#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "state/util/date_time.h"
#include "state/util/enums.h"

namespace Brinehold {

struct QuestTaskDTO;

// One step of a quest: a counter with a target. Its quest drives it and announces its changes.
class QuestTask {
 public:
  QuestTask(std::string key, std::string targetId, float progressTarget);
  explicit QuestTask(const QuestTaskDTO& record);

  // One of QuestNode's keys; empty for a delivery order, whose target is an item id.
  const std::string& TypeKey() const { return _typeKey; }
  // Empty while it is not known yet.
  const std::string& TargetId() const { return _targetId; }
  void SetTargetId(std::string id) { _targetId = std::move(id); }
  std::string TaskId() const;
  // Letter case does not count.
  bool IsTask(std::string_view taskId) const;
  bool IsTaskType(std::string_view taskKey) const;

  TaskStatus Status() const { return _status; }
  bool IsCompleted() const { return _status == TaskStatus::Completed; }
  float Progress() const { return _progress; }
  float ProgressTarget() const { return _progressTarget; }
  // From 0 to 1.
  float ProgressNormalized() const;
  bool IsProgressSufficientToComplete() const { return _progress >= _progressTarget; }

  // Before this date the task cannot be done. Only the first date set counts.
  const std::optional<DateTime>& CompletionCooldownDate() const { return _completionCooldownDate; }
  void SetCooldownDate(DateTime cooldownDate);
  bool HasCooldown() const;

 private:
  friend class Quest;

  // Both tell whether the status changed. Falling below the target reopens a completed task.
  bool Activate();
  bool SetProgress(float amount);

  std::string _typeKey;
  std::string _targetId;
  float _progress = 0;
  float _progressTarget;
  TaskStatus _status = TaskStatus::InActive;
  std::optional<DateTime> _completionCooldownDate;
};

}  // namespace Brinehold
