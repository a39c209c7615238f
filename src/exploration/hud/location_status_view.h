#pragma once

#include "engine/scene/component.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

class PlayerController;

// Says why the sea is empty while the ship has no position.
class LocationStatusView final : public Engine::Component {
 public:
  explicit LocationStatusView(PlayerController& playerController);

  void Build(Kit& ui);

 private:
  Ref<PlayerController> _playerController;
  Ref<IconText> _status;
};

}  // namespace Brinehold
