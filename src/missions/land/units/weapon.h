/*
 * Describes each weapon by pointers to fields of SoundsPreset, so the weapons are compile-time
 * constants and the sound itself is looked up only when UnitFigure plays it.
 */
#pragma once

#include <string>

#include "state/data/sounds_preset.h"

namespace Brinehold {

// How an attack looks and sounds.
struct Weapon {
  using Sound = std::string SoundsPreset::*;

  // Null plays nothing.
  Sound Swing = nullptr;
  Sound HitOnBody = nullptr;
  Sound HitOnWall = nullptr;
  // Delays the blow by the arrow's flight.
  bool ShootsArrows = false;
};

namespace Weapons {

using S = SoundsPreset;
inline constexpr Weapon Sword{&S::SwordWhooshMissSfx, &S::SwordHitSfx, &S::AxeHitSfx};
inline constexpr Weapon Blades{&S::BladeWhooshSfx, &S::BladeHitSfx, &S::AxeHitSfx};
inline constexpr Weapon Axe{&S::AxeThrowSfx, &S::AxeHitSfx, &S::AxeHitSfx};
inline constexpr Weapon Bow{&S::BowLoadShootSfx, &S::ArrowBodyImpactSfx, &S::ArrowWoodImpactSfx, true};

}  // namespace Weapons
}  // namespace Brinehold
