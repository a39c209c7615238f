/*
 * Joins a button to a badge and leaves to the subclass what a click does and what changes the
 * badge. BuildButton must run before InitButton, which subscribes to the button it made.
 */
#include "shell/kit/button_with_notification.h"

#include "engine/tween/tweens.h"
#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

constexpr float ButtonSide = 140;
constexpr float PulseScale = 0.25f;
constexpr float PulseSeconds = 0.25f;

}  // namespace

void ButtonWithNotification::BuildButton(Kit& ui, const Sprite& icon) {
  _button = ui.IconButton(icon, Tone::Wood, ButtonSide).Name("Button");
  _notificationIcon = ui.Badge(*_button).Name("NotificationIcon").Hidden();
}

void ButtonWithNotification::InitButton() {
  _button->Clicked.Subscribe(*this, &ButtonWithNotification::OnButtonClicked);
  RegisterNotificationCallback();
}

void ButtonWithNotification::RefreshNotificationIcon(bool isActive, bool showAnim) {
  _notificationIcon->SetActive(isActive);
  // A refresh during a pulse does not start another, and a badge being hidden does not pulse.
  if (isActive && showAnim && !_pulse.IsActive()) {
    _pulse = Engine::Tweens::PunchScale(*_notificationIcon, Engine::Vec3{PulseScale}, PulseSeconds);
  }
}

}  // namespace Brinehold
