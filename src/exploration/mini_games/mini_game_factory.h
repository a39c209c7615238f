#pragma once

#include "shell/kit/kit_fwd.h"
#include "state/util/enums.h"

namespace Brinehold {

class MiniGameController;
class MiniGameView;
struct ExplorationActivityPreset;

// Knows which view and which controls make up each game.
namespace MiniGameFactory {

// For a chest or a survivor.
MiniGameView& CreateView(RandomActivityType type, const ExplorationActivityPreset& preset);
// With a new game by the preset's settings, which the view follows.
MiniGameController& CreateController(Kit& ui, const ExplorationActivityPreset& preset, MiniGameView& view);

}  // namespace MiniGameFactory

}  // namespace Brinehold
