#include "missions/land/effects_manager.h"

#include "engine/render/model_instance.h"
#include "engine/tween/tweens.h"
#include "shell/effects/auto_kill_effect.h"
#include "shell/effects/particle_effects.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float SmokeScale = 1.1f;
constexpr float DeathScale = 0.6f;
constexpr float DiscoveryHeight = 0.5f;
constexpr float DiscoverySeconds = 2;

constexpr float ArrowScale = 1.3f;
constexpr float ArrowArc = 0.15f;  // The height of its flight, as a share of the distance.
constexpr float ArrowLookAhead = 0.05f;

}  // namespace

Object& EffectsManager::CreateEffect(Vec3 position, float duration) {
  Object& effect = GetObject().CreateChild("Effect");
  effect.SetPosition(position);
  effect.Add<AutoKillEffect>().Kill(duration);
  return effect;
}

void EffectsManager::ShowSmokeEffect(Vec3 position, float duration) {
  Object& effect = CreateEffect(position, duration);
  effect.SetLocalScale(SmokeScale);
  ParticleEffects::WhitePuff(effect);
}

void EffectsManager::ShowDeathEffect(Vec3 position, float duration) {
  Object& effect = CreateEffect(position, duration);
  effect.SetLocalScale(DeathScale);
  ParticleEffects::WhitePuff(effect);
  ParticleEffects::Sparkles(effect.CreateChild("Stars"));
}

void EffectsManager::ShowDiscovery(Vec3 ground) {
  ShowSmokeEffect(ground + Axis::Up * DiscoveryHeight, DiscoverySeconds);
}

void EffectsManager::ShowArrow(Vec3 from, Vec3 to, float duration) {
  Object& arrow = CreateEffect(from, duration);
  AddModel(arrow, "props/arrow");
  arrow.SetLocalScale(ArrowScale);
  arrow.LookAt(to);
  const Vec3 peak = (from + to) / 2.0f + Axis::Up * glm::distance(from, to) * ArrowArc;
  Tweens::Path(arrow, {peak, to}, duration, {.LookAhead = ArrowLookAhead}).SetEase(Ease::Linear);
}

}  // namespace Brinehold
