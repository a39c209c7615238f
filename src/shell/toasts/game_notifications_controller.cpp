#include "shell/toasts/game_notifications_controller.h"

#include "shell/kit/kit.h"
#include "shell/popups/sorting_order.h"
#include "shell/toasts/notification_tile.h"

namespace Brinehold {
namespace {

constexpr Ui::Insets ColumnPadding{.Left = 90, .Top = 240, .Right = 90};

}  // namespace

void GameNotificationsController::Assemble() {
  Kit ui{*this};
  ui.ScreenCanvas(SortingOrder::Toasts, [&] {
    ui.SafeArea([&] {
      _column = ui.Column()
                    .Padding(ColumnPadding)
                    .Gap(Theme::SmallGap)
                    .Align(Ui::Align::Center)
                    .AlignSelf(Ui::Align::Stretch, Ui::Align::Start);
    });
  });
}

void GameNotificationsController::ShowNotification(NotificationInfo notificationInfo) {
  NotificationTile* tile = FindFreeTile();
  if (!tile) {
    _pendingNotifications.push_back(std::move(notificationInfo));
    return;
  }
  tile->GetObject().SetSiblingIndex(0);
  tile->ShowNotification(std::move(notificationInfo), [this] { TryShowPendingNotification(); });
}

void GameNotificationsController::TryShowPendingNotification() {
  if (_pendingNotifications.empty()) return;
  NotificationInfo next = std::move(_pendingNotifications.front());
  _pendingNotifications.pop_front();
  ShowNotification(std::move(next));
}

NotificationTile* GameNotificationsController::FindFreeTile() {
  for (const auto& tile : _notificationTiles) {
    if (!tile->IsShown()) return tile.Get();
  }
  if (std::ssize(_notificationTiles) >= MaxNotificationsCount) return nullptr;
  _notificationTiles.push_back(Kit{*_column}.View<NotificationTile>());
  return _notificationTiles.back().Get();
}

}  // namespace Brinehold
