#pragma once

#include "engine/scene/component.h"

namespace Brinehold {

// Sets up the log and the screen for the whole run.
class GameSettingsInitializer final : public Engine::Component {
 private:
  void Start() override;
};

}  // namespace Brinehold
