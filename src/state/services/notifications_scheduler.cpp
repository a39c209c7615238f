/*
 * Start launches the routine that sets up the notification channel, and ScheduleNotifications does
 * nothing until that routine has begun. From then on each call clears what is pending and, after a
 * drive, plans a new reminder.
 */
#include "state/services/notifications_scheduler.h"

#include "platform/device.h"

namespace Brinehold {

using namespace Engine;

void NotificationsScheduler::ScheduleNotifications(bool wasDuringCarModeExploration) {
  if (!_initializationBegun) return;
  Device& device = CurrentDevice();
  // Comes before the check of the mode, so a call with false still withdraws an earlier reminder.
  device.Notifications.CancelAll();
  if (!wasDuringCarModeExploration) return;

  constexpr std::chrono::minutes Interval(InactivityNotificationTimeInMinutes);
  // One constant gives both delay and period: a call at 12:00 fires at 12:15, then at 12:30.
  device.Notifications.Schedule({.Title = "Treasure Found!",
                                 .Text = "Your crew just pulled a treasure from the ocean.",
                                 .SmallIcon = "inactivity_small",
                                 .LargeIcon = "inactivity_large",
                                 .FireTime = device.Clock.UtcNow() + Interval,
                                 .RepeatInterval = Interval,
                                 .AutoCancel = true,
                                 .ShowInForeground = true});
}

void NotificationsScheduler::Start() { StartRoutine(Initialize()); }

Routine NotificationsScheduler::Initialize() {
  INotifications& notifications = CurrentDevice().Notifications;
  const NotificationChannel channel{ChannelId, "Brinehold", "Brinehold notifications"};
  _initializationBegun = true;
  // A refused permission changes nothing here: the device decides what it shows.
  co_await Completion<bool>(notifications.Initialize(channel));
  notifications.CancelAll();  // The reminder of an earlier run.
}

}  // namespace Brinehold
