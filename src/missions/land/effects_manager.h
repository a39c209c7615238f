#pragma once

#include <vector>

#include "state/util/singleton.h"

namespace Brinehold {

// The passing effects of a land battle. Each hides itself once it is over and is played again for the next
// of its kind, so that a battle's attacks make and destroy no objects.
class EffectsManager final : public Singleton<EffectsManager> {
 public:
  void ShowSmokeEffect(Engine::Vec3 position);
  void ShowDeathEffect(Engine::Vec3 position);
  // The smoke out of which something hidden appears, over a place on the ground.
  void ShowDiscovery(Engine::Vec3 ground);
  // In `seconds`, along an arc.
  void ShowArrow(Engine::Vec3 from, Engine::Vec3 to, float seconds);

 private:
  Engine::Object& TakeArrow();

  std::vector<Engine::Ref<Engine::Object>> _arrows;
};

}  // namespace Brinehold
