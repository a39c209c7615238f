#pragma once

#include "engine/scene/object.h"
#include "state/util/enums.h"

// Each builds a BaseUnit onto an object. Hit points, attack and defence are left to whoever places it.
namespace Brinehold::UnitTemplates {

Engine::Template Crew(CharacterClassType characterClass);
Engine::Template Pirate(CharacterClassType characterClass);
void Boss(Engine::Object& object);
void Fortress(Engine::Object& object);
void Chest(Engine::Object& object);

}  // namespace Brinehold::UnitTemplates
