#pragma once

#include "engine/scene/object.h"

namespace Brinehold {

// How the computer plays a fighter: it strikes the hardest blow that it can reach in this turn, favouring the
// wounded, and otherwise closes in by the shortest way. Caution only chooses between equally good cells, so
// it never keeps a fighter back.
void AddFighterBrain(Engine::Object& unit);

}  // namespace Brinehold
