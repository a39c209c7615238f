#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// The player's level and purse, and the way to the settings. It covers its parent, a screen canvas, and
// rises over the popups that want it seen.
class TopBar final : public Engine::Component {
 public:
  // From the top of the safe area to the first free place below it.
  static constexpr float Height = 200;
  static constexpr float AvatarSize = 156;

  void Build(Kit& ui);
  // At the left end, for the player's portrait.
  Engine::Object& AvatarSlot() const { return *_avatarSlot; }

  // With none it takes the order of the canvas it lies on.
  void SetSortingOrder(std::optional<int> order);
  void HideTopBar() { SetActive(false); }
  void ShowTopBar() { SetActive(true); }

  static void ShowSettings();
  // Whether or not the store can be reached; ShopButton::ShowShop checks that first.
  static void ShowShop();

 private:
  Ref<Ui::Canvas> _overlayCanvas;
  Ref<Ui::CanvasGroup> _canvasGroup;
  Ref<Engine::Object> _avatarSlot;
  Ref<PushButton> _settingsButton;
};

}  // namespace Brinehold
