#pragma once

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// The player's portrait on a pin, bobbing over the level to play next.
class CaptainPin final : public Engine::Component {
 public:
  void Build(Kit& ui);

 private:
  void Start() override;
  void ShowAvatar();

  Ref<Ui::Rect> _pin;
  Ref<Ui::Image> _portrait;
};

}  // namespace Brinehold
