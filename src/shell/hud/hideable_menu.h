#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// Takes its object out of the way during a mini-game and at the bay: ui.Column(...).With<HideableMenu>().
class HideableMenu final : public Engine::Component {
 public:
  void ChangeMenuState(bool shouldHide);
  void Hide();
  void Show();
  void HideImmediately();
  void ShowImmediately();

 private:
  void Assemble() override;
  Engine::Tween Animate(float presence);

  Ref<Ui::CanvasGroup> _canvasGroup;
  Engine::Tween _animation;
};

}  // namespace Brinehold
