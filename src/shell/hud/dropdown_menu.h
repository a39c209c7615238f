#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// A button from behind which the hold, the settings and the way home slide up. It takes the room of the
// button alone.
class DropdownMenu final : public Engine::Component {
 public:
  void Build(Kit& ui);

  void SwitchMenuState();
  void OpenCargo();
  void OpenSettingsPopup();
  void ReturnToArchipelago();

 private:
  void Start() override;

  Ref<PushButton> _menuStateButton;
  Ref<Ui::Rect> _buttonsContainer;
  float _menuHiddenYPosition = 0;
  bool _isActive = false;
  Engine::Tween _slide;
};

}  // namespace Brinehold
