/*
 * Puts units together from their parts and the presets in the catalogue. Dress gives any unit its
 * touch box, figure and marks, and Enlist adds what a fighter needs to move, strike and be played
 * by the computer. The public templates choose the unit's class, preset and side.
 */
#include "missions/land/units/unit_templates.h"

#include "engine/physics/collider.h"
#include "missions/grid/units/unit_defaults.h"
#include "missions/land/units/fighter_brain.h"
#include "missions/land/units/unit_kinds.h"
#include "missions/land/units/unit_marks.h"
#include "state/data/catalogue.h"
#include "state/util/helmforge_constants.h"

namespace Brinehold::UnitTemplates {
namespace {

using namespace Engine;
using Kind = UnitFigure::Kind;
using Side = HealthBar::Side;

constexpr float WalkSpeed = 6.5f;
// What a finger can hit of a unit. A fighter's is slim, so that the cells behind it can still be touched.
const Vec3 FighterTouchSize{0.9f, 1.9f, 0.9f};
const Vec3 BossTouchSize{1.2f, 2.5f, 0.9f};
const Vec3 FortressTouchSize{1.8f, 3.5f, 1.4f};

const LandBattlePresets& Presets() { return Catalogue::Instance().LandBattles; }

void Dress(BaseUnit& unit, const std::string& model, Kind kind, Side side,
           Vec3 touchSize = FighterTouchSize) {
  Object& object = unit.GetObject();
  object.SetLayer(HelmforgeConstants::Layers::Unit);
  // The box is centred at half its height, so it stands on the unit's origin: a fighter's 1.9 is
  // centred at 0.95.
  object.Add<BoxCollider>(touchSize, Axis::Up * (touchSize.y / 2));
  // The figure lives on a child object, apart from the unit's own components.
  auto& figure = Spawn<UnitFigure>(&object, model, kind, side);
  Object& highlighter = object.CreateChild("Highlighter");
  unit.SetLooks(figure, highlighter);
  AddUnitMarks(unit, figure, highlighter, side == Side::Friend);
}

// Crew get a brain as well as pirates, since this path is the same for both sides.
void Enlist(BaseUnit& unit, const FighterPreset& preset, Side side, Vec3 touchSize = FighterTouchSize) {
  Dress(unit, preset.Model, Kind::Person, side, touchSize);
  unit.AttackRange = preset.AttackRange;
  unit.MovementPoints = static_cast<float>(preset.MovementPoints);
  unit.MovementAnimationSpeed = WalkSpeed;
  Hexmarch::AddDefaultAbilities(unit.GetObject());
  AddFighterBrain(unit.GetObject());
}

// Any class other than archer or scout becomes a warrior with the default sword.
BaseUnit& AddFighter(Object& object, CharacterClassType characterClass) {
  if (characterClass == CharacterClassType::Archer) return object.Add<ArcherUnit>();
  if (characterClass == CharacterClassType::Scout) return object.Add<ScoutUnit>();
  return object.Add<WarriorUnit>();
}

}  // namespace

Template Crew(CharacterClassType characterClass) {
  return [characterClass](Object& object) {
    // The preset is looked up when the template runs, not when it is made. A class without an
    // entry makes at() throw.
    Enlist(AddFighter(object, characterClass), Presets().Crew.at(characterClass), Side::Friend);
  };
}

Template Pirate(CharacterClassType characterClass) {
  return [characterClass](Object& object) {
    Enlist(AddFighter(object, characterClass), Presets().Pirates.at(characterClass), Side::Foe);
  };
}

void Boss(Object& object) {
  // The boss is an ordinary warrior with an axe; its preset and larger touch box set it apart.
  Enlist(object.Add<WarriorUnit>(Weapons::Axe), Presets().Boss, Side::Foe, BossTouchSize);
}

void Fortress(Object& object) {
  // Only dressed, not enlisted, so it gets no default abilities and no brain. The same goes for
  // the chest.
  Dress(object.Add<FortressUnit>(), Presets().FortressModel, Kind::Building, Side::Foe, FortressTouchSize);
}

void Chest(Object& object) { Dress(object.Add<ChestUnit>(), Presets().ChestModel, Kind::Thing, Side::Foe); }

}  // namespace Brinehold::UnitTemplates
