/*
 * Shows toasts in a column of reusable tiles and queues those that find none free. The callback
 * given to a tile takes the oldest waiting toast and sends it through ShowNotification again.
 * Apart from that, LateUpdate keeps the column clear of open windows by changing nothing but its
 * top padding.
 */
#include "shell/toasts/game_notifications_controller.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "shell/kit/kit.h"
#include "shell/kit/window_frame.h"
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

void GameNotificationsController::LateUpdate() {
  Ui::Insets padding = ColumnPadding;
  padding.Top = ClearTop();
  Ui::Layout& layout = *_column->Get<Ui::Rect>()->GetLayout();
  // Written only when it differs, as this runs every frame.
  if (layout.Padding().Top != padding.Top) layout.SetPadding(padding);
}

float GameNotificationsController::ClearTop() const {
  const bool isShowing = std::any_of(_notificationTiles.begin(), _notificationTiles.end(),
                                     [](const auto& tile) { return tile->IsShown(); });
  if (!isShowing) return ColumnPadding.Top;

  Ui::Rect& column = *_column->Get<Ui::Rect>();
  const Ui::Box area = column.Parent()->WorldBounds();  // The safe area, in pixels.
  // Pixels per canvas unit: an area 1080 units wide that covers 540 pixels gives 0.5, so a padding
  // of 240 takes up 120 pixels.
  const float scale = area.Width() / column.Parent()->Size().x;
  // The padding set by an earlier frame is taken off, which leaves the height of the toasts alone,
  // wherever they are now.
  const float height = (column.Size().y - column.GetLayout()->Padding().Top) * scale;
  // The usual place, not the present one, is tested, so the toasts go back once no window overlaps
  // it. Here y grows upwards.
  const Ui::Box wanted{{area.Min.x, area.Max.y - ColumnPadding.Top * scale - height},
                       {area.Max.x, area.Max.y - ColumnPadding.Top * scale}};

  std::vector<Ui::Box> windows;
  for (const Ref<WindowFrame>& window : Engine::FindAll<WindowFrame>())
    windows.push_back(window->ScreenBounds());
  if (std::none_of(windows.begin(), windows.end(), [&](const Ui::Box& box) { return box.Overlaps(wanted); }))
    return ColumnPadding.Top;

  const float margin = Theme::SmallGap * scale;
  // The windows count as one block from the lowest edge to the highest; a gap between two of them
  // is not used.
  float highest = area.Min.y;
  float lowest = area.Max.y;
  for (const Ui::Box& box : windows) {
    highest = std::max(highest, box.Max.y);
    lowest = std::min(lowest, box.Min.y);
  }
  // Below the windows, where the shade lies over the screen anyway; or else above them, in the middle of the
  // room there, which the top bar's counters share; or else where it always is.
  if (lowest - area.Min.y >= height + 2 * margin) return (area.Max.y - lowest + margin) / scale;
  // At a scale of 1, with 500 pixels free above and toasts 200 high, the padding becomes 150,
  // leaving 150 on either side.
  if (area.Max.y - highest >= height + 2 * margin) return (area.Max.y - highest - height) / 2 / scale;
  return ColumnPadding.Top;
}

void GameNotificationsController::ShowNotification(NotificationInfo notificationInfo) {
  NotificationTile* tile = FindFreeTile();
  if (!tile) {
    _pendingNotifications.push_back(std::move(notificationInfo));
    return;
  }
  // A reused tile would otherwise keep its old place in the column instead of going first.
  tile->GetObject().SetSiblingIndex(0);
  tile->ShowNotification(std::move(notificationInfo), [this] { TryShowPendingNotification(); });
}

void GameNotificationsController::TryShowPendingNotification() {
  if (_pendingNotifications.empty()) return;
  // Taken off the queue before it is shown, since ShowNotification puts it at the back again if no
  // tile is free.
  NotificationInfo next = std::move(_pendingNotifications.front());
  _pendingNotifications.pop_front();
  ShowNotification(std::move(next));
}

NotificationTile* GameNotificationsController::FindFreeTile() {
  for (const auto& tile : _notificationTiles) {
    if (!tile->IsShown()) return tile.Get();
  }
  // Tiles are made only when needed, up to seven, and stay in the list for reuse.
  if (std::ssize(_notificationTiles) >= MaxNotificationsCount) return nullptr;
  _notificationTiles.push_back(Kit{*_column}.View<NotificationTile>());
  return _notificationTiles.back().Get();
}

}  // namespace Brinehold
