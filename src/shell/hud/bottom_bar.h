#pragma once

#include "shell/hud/map_actions.h"
#include "shell/kit/kit_fwd.h"
#include "state/util/singleton.h"

namespace Brinehold {

// The foot of the exploration map: the hold on the left, the way home on the right. It goes to the bottom
// of the stack that it is put in.
class BottomBar final : public Singleton<BottomBar> {
 public:
  static constexpr float ButtonSize = 164;

  void Build(Kit& ui);
  // A row between the two, for the thing to do on the map.
  Engine::Object& Middle() const { return *_middle; }

  static void OpenCargo() { MapActions::OpenCargo(); }
  static void ReturnToArchipelago() { MapActions::ReturnToArchipelago(); }

 private:
  Ref<PushButton> _cargoButton;
  Ref<Engine::Object> _middle;
  Ref<PushButton> _archipelagoButton;
};

}  // namespace Brinehold
