/*
 * Plays one-shot particle effects at a point: the splash at the caller's scale, the puff at one
 * fixed size.
 */
#include "exploration/animations/animations_manager.h"

#include "shell/effects/particle_effects.h"

namespace Brinehold {

void AnimationsManager::ShowWaterSplashEffect(Engine::Vec3 position, float scale) {
  ParticleEffects::PlayAt(ParticleEffects::WaterSplash, position, scale);
}

void AnimationsManager::ShowWhitePuffEffect(Engine::Vec3 position) {
  constexpr float LargeEnoughToHideARaft = 14;
  ParticleEffects::PlayAt(ParticleEffects::WhitePuff, position, LargeEnoughToHideARaft);
}

}  // namespace Brinehold
