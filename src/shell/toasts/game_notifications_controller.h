#pragma once

#include <deque>
#include <vector>

#include "shell/kit/kit_fwd.h"
#include "shell/toasts/notification_info.h"
#include "state/util/singleton.h"

namespace Brinehold {

class NotificationTile;

// A scene's toasts, under the top bar and newest first. Those for which there is no room wait their turn.
// Where an open window lies there, they move below it, or else above it, so that they hide no title or
// control of it, nor the top bar's counters while there is room elsewhere.
class GameNotificationsController final : public Singleton<GameNotificationsController> {
 public:
  static constexpr int MaxNotificationsCount = 7;

  void ShowNotification(NotificationInfo notificationInfo);
  void TryShowPendingNotification();

 private:
  void Assemble() override;
  void LateUpdate() override;
  // From the top of the safe area, in the canvas's units.
  float ClearTop() const;
  // Null when the most are shown.
  NotificationTile* FindFreeTile();

  Ref<Engine::Object> _column;
  std::vector<Ref<NotificationTile>> _notificationTiles;
  std::deque<NotificationInfo> _pendingNotifications;
};

}  // namespace Brinehold
