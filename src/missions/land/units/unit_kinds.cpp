/*
 * Holds what sets the archer, the static units and the chest apart from BaseUnit; the overrides of
 * Initialize call the base first and then adjust the looks.
 */
#include "missions/land/units/unit_kinds.h"

#include "missions/land/effects_manager.h"

namespace Brinehold {
namespace {

constexpr float ArcherAttackSpeed = 0.75f;
constexpr float RuinSmokeHeight = 3;

}  // namespace

void ArcherUnit::Initialize() {
  BaseUnit::Initialize();
  SetAttackAnimationSpeedMultiplier(ArcherAttackSpeed);
}

// Copies the place into the action, so it can run without reading the unit again.
Engine::Action StaticBaseUnit::DeathEffect() const {
  return [place = GetObject().Position() + Engine::Axis::Up * RuinSmokeHeight] {
    EffectsManager::Instance().ShowSmokeEffect(place);
  };
}

void ChestUnit::Initialize() {
  BaseUnit::Initialize();
  SetVisualState(_isFound);
}

void ChestUnit::SetVisualState(bool isShown) {
  SetHighlighterState(isShown);
  Figure().SetActive(isShown);
}

// The first attack only reveals the chest and its damage is dropped; later ones go to BaseUnit.
void ChestUnit::DefendHandler(Unit& aggressor, int damage) {
  if (_isFound) return BaseUnit::DefendHandler(aggressor, damage);
  _isFound = true;
  RotateTowardsTarget(aggressor);
  SetVisualState(true);
  EffectsManager::Instance().ShowDiscovery(GetObject().Position());
}

}  // namespace Brinehold
