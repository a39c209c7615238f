#pragma once

#include "engine/scene/object.h"

// For unit templates.
namespace Hexmarch {

// Moving, attacking, and the preview of whom a move would bring in range.
void AddDefaultAbilities(Engine::Object& unit);

// A child named Brain, by which an AIPlayer moves the unit to where it does most damage, and attacks. More
// evaluators may be added to it.
Engine::Object& AddDefaultBrain(Engine::Object& unit);

}  // namespace Hexmarch
