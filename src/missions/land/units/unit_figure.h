#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "missions/land/units/weapon.h"
#include "missions/land/views/unit_tag.h"

namespace Brinehold {

// The body of a unit and its health bar. The rules settle an attack at once; the figures take their time to
// show it, and a fallen one stays on after its unit is gone.
class UnitFigure final : public Engine::Component {
 public:
  enum class Kind { Person, Building, Thing };

  // The animator's parameters.
  static constexpr char RunAnimationParam[] = "IsRunning";
  static constexpr char AttackAnimationParam[] = "IsAttacking";
  static constexpr char DamageAnimationParam[] = "IsGettingHit";
  static constexpr char AttackAnimationSpeedMultiplierParam[] = "AttackSpeedMultiplier";

  // A blow on its way.
  struct Blow {
    float Seconds = 0;  // Until it lands.
    Weapon With;
  };

  UnitFigure(std::string model, Kind kind, HealthBar::Side side)
      : _model(std::move(model)), _kind(kind), _side(side) {}

  UnitTag& Tag() const { return *_tag; }
  void SetTint(Engine::Color tint);
  void SetAttackSpeed(float multiplier);
  void SetRunning(bool isRunning);

  Blow Strike(const Weapon& weapon, Engine::Vec3 target);
  void Flinch(const Weapon& weapon, int hitPointsLeft);
  // Calls `onGone` as it vanishes.
  void Fall(Engine::Action onGone);

 private:
  void Assemble() override;
  void BuildAnimator(Engine::Object& body);

  std::string _model;
  Kind _kind;
  HealthBar::Side _side;
  float _attackSpeed = 1;
  Ref<Engine::MeshRenderer> _renderer;
  Ref<Engine::Animator> _animator;  // A thing has none.
  Ref<UnitTag> _tag;
};

}  // namespace Brinehold
