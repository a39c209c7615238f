#pragma once

#include "engine/scene/component.h"
#include "shell/kit/kit_fwd.h"
#include "state/util/enums.h"

namespace Brinehold {

// The hub's way out to sea.
class ExplorationButton final : public Engine::Component {
 public:
  // Starts a run on the map, or the tutorial for a player who has not finished it.
  static void LoadGame(ExplorationMode mode);

  void Build(Kit& ui);

 private:
  void OnClick();
  Engine::Routine ShowModesOnceInitialized();
  void ShowModes();
  static void OnModeSelected(ExplorationMode mode);

  Engine::RoutineHandle _waitForBearings;
};

}  // namespace Brinehold
