#pragma once

#include "engine/scene/component.h"

namespace Brinehold {

// Removes an effect's object when it has had its time.
class AutoKillEffect final : public Engine::Component {
 public:
  // In game time.
  void Kill(float seconds) { StartRoutine(KillAfter(seconds)); }

 private:
  Engine::Routine KillAfter(float seconds) {
    co_await Engine::Seconds{seconds};
    Engine::Destroy(GetObject());
  }
};

}  // namespace Brinehold
