#pragma once

#include <optional>

#include "shell/kit/kit_fwd.h"
#include "state/util/base_pool.h"

namespace Brinehold {

// A pooled picture for an effect to fly across the screen.
class AnimationImage final : public Engine::Component, public IPooledObject {
 public:
  static constexpr Engine::Vec2 DefaultSize{55, 55};

  // `position` is in the world.
  void Setup(Engine::Vec3 position, const Sprite& icon, std::optional<Engine::Vec2> size = {});

  void OnCreate(ObjectPool& pool) override { _pool = pool; }
  void Release() override { _pool->Release({this, *this}); }
  void OnTakeFromPool() override { SetActive(true); }
  void OnReturnedToPool() override;
  void OnDestroyPoolObject() override { Engine::Destroy(GetObject()); }

 private:
  Ui::Image& Icon();

  Ref<ObjectPool> _pool;
};

}  // namespace Brinehold
