/*
 * Plays puffs and sparkles through the shared particle effects, and flies arrows out of a pool
 * that this class keeps itself. An arrow's active flag is the pool's bookkeeping: a shot sets it,
 * landing clears it, and the next shot looks for a cleared one.
 */
#include "missions/land/effects_manager.h"

#include "engine/render/model_instance.h"
#include "engine/tween/tweens.h"
#include "shell/effects/particle_effects.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float SmokeScale = 1.1f;
constexpr float DeathScale = 0.6f;
constexpr float DiscoveryHeight = 0.5f;

constexpr float ArrowScale = 1.3f;
constexpr float ArrowArc = 0.15f;  // The height of its flight, as a share of the distance.
constexpr float ArrowLookAhead = 0.05f;

}  // namespace

void EffectsManager::ShowSmokeEffect(Vec3 position) {
  ParticleEffects::PlayAt(ParticleEffects::WhitePuff, position, SmokeScale);
}

void EffectsManager::ShowDeathEffect(Vec3 position) {
  ParticleEffects::PlayAt(ParticleEffects::WhitePuff, position, DeathScale);
  ParticleEffects::PlayAt(ParticleEffects::Sparkles, position, DeathScale);
}

void EffectsManager::ShowDiscovery(Vec3 ground) { ShowSmokeEffect(ground + Axis::Up * DiscoveryHeight); }

void EffectsManager::ShowArrow(Vec3 from, Vec3 to, float seconds) {
  Object& arrow = TakeArrow();
  arrow.SetPosition(from);
  arrow.LookAt(to);
  arrow.SetActive(true);
  // The arc grows with the range: over 10 metres the peak is 1.5 above the midpoint.
  const Vec3 peak = (from + to) / 2.0f + Axis::Up * glm::distance(from, to) * ArrowArc;
  Tweens::Path(arrow, {peak, to}, seconds, {.LookAhead = ArrowLookAhead})
      .SetEase(Ease::Linear)
      .OnComplete(arrow, [&arrow] { arrow.SetActive(false); });
}

// One that has landed, or else a new one.
Object& EffectsManager::TakeArrow() {
  for (const Ref<Object>& arrow : _arrows)
    if (!arrow->IsActive()) return *arrow;
  // Reached only when every arrow is in the air, so the pool grows to the largest number in flight
  // at once and stays there.
  Object& arrow = GetObject().CreateChild("Arrow");
  AddModel(arrow, "props/arrow");
  arrow.SetLocalScale(ArrowScale);
  _arrows.emplace_back(arrow);
  return arrow;
}

}  // namespace Brinehold
