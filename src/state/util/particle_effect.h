#pragma once

#include "engine/render/particle_system.h"
#include "engine/scene/component.h"

namespace Brinehold {

// Places a particle system and plays it, together with those on its children.
class ParticleEffect : public Engine::Component {
 public:
  explicit ParticleEffect(Engine::ParticleSystem& effect) : _effect(effect) {}

  void Show(Engine::Vec3 position) {
    _effect->GetObject().SetPosition(position);
    _effect->Play();
  }

  void Show(Engine::Vec3 position, Engine::Vec3 scale) {
    _effect->GetObject().SetLocalScale(scale);
    Show(position);
  }

  // The rotation is in Euler angles.
  void Show(Engine::Vec3 position, Engine::Vec3 rotation, Engine::Vec3 scale) {
    _effect->GetObject().SetRotation(Engine::Euler(rotation));
    Show(position, scale);
  }

 private:
  Engine::Ref<Engine::ParticleSystem> _effect;
};

}  // namespace Brinehold
