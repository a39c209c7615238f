#pragma once

#include <string>
#include <string_view>

namespace Brinehold {

// The template of one task of a quest, and the rules by which tasks are named. Whoever sees something
// happen reports the matching task id, such as "destination_bay", to the QuestsService.
struct QuestNode {
  static constexpr char DestinationNodeBaseKey[] = "destination";
  static constexpr char DiscoverNodeBaseKey[] = "discover";
  static constexpr char BattleNodeBaseKey[] = "battle";
  static constexpr char RescueNodeBaseKey[] = "rescue";

  std::string BaseKey;
  std::string TargetId;
  bool UseTargetId = false;

  // Otherwise the target is chosen when a quest is made.
  bool HasSpecifiedTarget() const { return UseTargetId && !TargetId.empty(); }

  static std::string GetTaskId(std::string_view baseKey, std::string_view targetId) {
    return std::string(baseKey).append("_").append(targetId);
  }
  static std::string GetDestinationTaskId(std::string_view targetId) {
    return GetTaskId(DestinationNodeBaseKey, targetId);
  }
  static std::string GetDiscoverTaskId(std::string_view targetId) {
    return GetTaskId(DiscoverNodeBaseKey, targetId);
  }
  static std::string GetBattleTaskId(std::string_view targetId) {
    return GetTaskId(BattleNodeBaseKey, targetId);
  }
  static std::string GetRescueTaskId(std::string_view targetId) {
    return GetTaskId(RescueNodeBaseKey, targetId);
  }
};

}  // namespace Brinehold
