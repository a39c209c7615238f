#pragma once

#include <string>

#include "engine/scene/component.h"

// What a component really is, for the computer's debug mode.
namespace Hexmarch {

// "Hexmarch::AttackAIAction".
std::string FullClassName(const Engine::Component& component);
// "AttackAIAction".
std::string ClassName(const Engine::Component& component);

}  // namespace Hexmarch
