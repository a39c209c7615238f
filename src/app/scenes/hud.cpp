/*
 * Builds the HUD canvas, with the scene's contents inside the safe area and the top bar added
 * after them.
 */
#include "app/scenes/hud.h"

#include "screens/avatar/player_info_ui.h"
#include "shell/hud/top_bar.h"
#include "shell/kit/kit.h"
#include "shell/popups/sorting_order.h"
#include "shell/toasts/game_notifications_controller.h"

namespace Brinehold {

TopBar& BuildHud(Kit& ui, const Engine::Action& contents) {
  Ui::Insets padding = Ui::Insets::All(Theme::ScreenMargin);
  // Only the top grows by the bar's height; the other sides keep the plain margin.
  padding.Top += TopBar::Height;

  Ref<TopBar> topBar;
  ui.ScreenCanvas(SortingOrder::Hud, [&] {
      ui.SafeArea(contents).Padding(padding);
      topBar = ui.View<TopBar>();
    }).Name("Hud");
  Kit{topBar->AvatarSlot()}.View<PlayerInfoUI>();
  Engine::Spawn<GameNotificationsController>();
  return *topBar;
}

}  // namespace Brinehold
