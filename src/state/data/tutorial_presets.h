#pragma once

#include <string>

#include "engine/ui/sprite.h"

namespace Brinehold {

// One page of explanation.
struct TextTutorialObject {
  std::string Id;
  std::string Title;
  std::string Description;  // Markup.
  Engine::Sprite Picture;
};

// Names a marker in a scene, so that it can be remembered as tapped.
struct PointerTutorialPreset {
  std::string Id;
};

struct TutorialPages {
  // Shown when a mode is chosen.
  TextTutorialObject CarModeExploration;
  TextTutorialObject WalkModeExploration;
  // The first voyage.
  TextTutorialObject ClaimRewards;
  TextTutorialObject Task;
  TextTutorialObject CompleteTutorial;
  // Behind the map's help button.
  TextTutorialObject WalkModeHelp;
  TextTutorialObject CarModeHelp;
};

}  // namespace Brinehold
