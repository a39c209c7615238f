#pragma once

#include "state/util/singleton.h"

namespace Brinehold {

// The passing effects of a land battle. Each removes itself.
class EffectsManager final : public Singleton<EffectsManager> {
 public:
  // Durations are seconds.
  void ShowSmokeEffect(Engine::Vec3 position, float duration);
  void ShowDeathEffect(Engine::Vec3 position, float duration);
  // The smoke out of which something hidden appears, over a place on the ground.
  void ShowDiscovery(Engine::Vec3 ground);
  void ShowArrow(Engine::Vec3 from, Engine::Vec3 to, float duration);

 private:
  Engine::Object& CreateEffect(Engine::Vec3 position, float duration);
};

}  // namespace Brinehold
