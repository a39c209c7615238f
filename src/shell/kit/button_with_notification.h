#pragma once

#include "engine/tween/tween.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// A button of the head-up display with a badge that says something is waiting. A subclass has
//   void Build(Kit& ui) { BuildButton(ui, Sprite{"icons/scroll"}); }
class ButtonWithNotification : public Engine::Component {
 protected:
  void BuildButton(Kit& ui, const Sprite& icon);
  // With `showAnim` a badge that is shown pulses once.
  void RefreshNotificationIcon(bool isActive, bool showAnim);

  // Runs when the button starts. An override runs this one first.
  virtual void InitButton();
  // Subscribes to whatever changes the badge. The subscriptions end with the button.
  virtual void RegisterNotificationCallback() = 0;
  virtual void OnButtonClicked() = 0;

 private:
  void Start() override { InitButton(); }

  Ref<PushButton> _button;
  Ref<Engine::Object> _notificationIcon;
  Engine::Tween _pulse;
};

}  // namespace Brinehold
