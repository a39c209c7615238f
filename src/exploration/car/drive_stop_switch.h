#pragma once

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// The button by which a player in car mode says whether the car drives or has stopped. On foot it hides.
class DriveStopSwitch final : public Engine::Component {
 public:
  void Build(Kit& ui);

 private:
  void Start() override;
  void Toggle();
  void Refresh();

  Ref<PushButton> _button;
};

}  // namespace Brinehold
