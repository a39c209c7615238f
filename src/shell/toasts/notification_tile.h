#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "shell/kit/kit_fwd.h"
#include "shell/toasts/notification_info.h"

namespace Brinehold {

// Shows one toast after another, each for two seconds.
class NotificationTile final : public Engine::Component {
 public:
  void Build(Kit& ui);

  // `onHide` runs before the toast's own.
  void ShowNotification(NotificationInfo notificationInfo, Engine::Action onHide);
  void HideNotification();
  bool IsShown() const { return IsActive(); }

 private:
  Ref<IconText> _chip;
  Engine::Action _onHide;
  Engine::Tween _hideTween;
};

}  // namespace Brinehold
