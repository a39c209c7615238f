#pragma once

#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// The controls of a moored ship. They begin off the screen, and take no touches while they move.
class BayMenu final : public Engine::Component {
 public:
  void Build(Kit& ui);
  void Show();
  void Hide();

  Engine::Event<> OnQuestsClicked;
  Engine::Event<> OnDeliveriesClicked;
  Engine::Event<> OnMerchantClicked;
  Engine::Event<> OnLeaveClicked;

 private:
  void AddDesk(Kit& ui, const Sprite& icon, std::string_view caption, Engine::Event<>& clicked);

  Ref<Ui::CanvasGroup> _uiCanvasGroup;
  Ref<Ui::Rect> _leftMenu;
  Ref<Ui::Rect> _leaveButton;
};

}  // namespace Brinehold
