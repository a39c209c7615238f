#pragma once

#include "engine/scene/component.h"

namespace Brinehold {

// Owns the game's one local notification: the reminder for a player who left during a drive.
class NotificationsScheduler : public Engine::Component {
 public:
  static constexpr char ChannelId[] = "brinehold_channel";
  static constexpr int InactivityNotificationTimeInMinutes = 15;

  // Replaces whatever is pending, so there is never more than one reminder.
  void ScheduleNotifications(bool wasDuringCarModeExploration);

 private:
  void Start() override;

  Engine::Routine Initialize();

  bool _initializationBegun = false;
};

}  // namespace Brinehold
