/*
 * Shows what the rules have decided: a model with its clips, sounds, flashes and the tag over its
 * head. Assemble loads the model, measures it and hangs the tag. Strike starts a swing and reports
 * how long the blow takes, so that the caller can time the target's Flinch or Fall. Fall ends with
 * the figure destroying its own object, so nothing may use the figure after that.
 */
#include "missions/land/units/unit_figure.h"

#include "engine/camera/camera_rig.h"
#include "engine/render/model_instance.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "missions/land/effects_manager.h"
#include "shell/effects/particle_effects.h"
#include "state/services/general_services_manager.h"
#include "state/services/sounds_manager.h"
#include "state/services/vibrix_manager.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float TallestPerson = 2.7f;  // Anyone taller would hide the row behind.
constexpr float ThingHeight = 1.1f;
constexpr float BarClearance = 0.3f;
constexpr float ChestHeight = 1.1f;  // Where blows land.

constexpr float SwingSeconds = 0.4f;  // Into the attack clip, when it lands or lets fly.
constexpr float ArrowSeconds = 0.22f;
constexpr float FlashSeconds = 0.3f;
constexpr float SparkScale = 0.4f;
constexpr float FallSeconds = 1.2f;
constexpr float VanishSeconds = 0.2f;
constexpr float CollapseScale = 1.4f;
constexpr float CollapseShake = 0.2f;
constexpr float CollapseShakeSeconds = 0.5f;

// A null sound means silence. Otherwise it picks a field of the sounds preset at the moment of
// playing.
void Play(Weapon::Sound sound) {
  if (sound) GeneralServicesManager::Sounds().PlayOneShotSFX(SoundsManager::GetSoundsPreset().*sound);
}

}  // namespace

void UnitFigure::Assemble() {
  Object& body = SpawnModel(_model, &GetObject());
  _renderer = body.Get<MeshRenderer>();
  // A model without a renderer gets no animator either, so the methods below test both for null.
  if (_renderer && _kind != Kind::Thing) BuildAnimator(body);

  const Ref<Object> top = body.Find("Top");
  // Measured in the figure's own space, from its origin up to the model's "Top" node. A model
  // without that node counts as 1.1 high.
  float height = top ? GetObject().InverseTransformPoint(top->Position()).y : ThingHeight;
  if (_kind == Kind::Person && height > TallestPerson) {
    // Shrinks evenly: a person 3.6 high is scaled by 2.7 / 3.6 = 0.75.
    body.SetLocalScale(TallestPerson / height);
    height = TallestPerson;
  }
  // A child of the figure and not of the model, so shrinking the model leaves the tag at full
  // size.
  _tag = Spawn<UnitTag>(&GetObject(), _side);
  _tag->GetObject().SetLocalPosition({0, height + BarClearance, 0});
}

void UnitFigure::BuildAnimator(Object& body) {
  _animator = body.Add<Animator>().OnTrigger(DamageAnimationParam, "Hit").Then("Hit", "Idle");
  // A building only reacts to hits. The running and attack parameters have transitions for persons
  // alone.
  if (_kind != Kind::Person) return;
  _animator->While(RunAnimationParam, "Idle", "Walk")
      .OnTrigger(AttackAnimationParam, "Attack")
      .Then("Attack", "Idle")
      .SpeedBy("Attack", AttackAnimationSpeedMultiplierParam);
}

void UnitFigure::SetTint(Color tint) {
  if (_renderer) _renderer->Tint = tint;
}

void UnitFigure::SetAttackSpeed(float multiplier) {
  // Kept even without an animator, because Strike divides by it. It must not be zero.
  _attackSpeed = multiplier;
  if (_animator) _animator->SetFloat(AttackAnimationSpeedMultiplierParam, multiplier);
}

void UnitFigure::SetRunning(bool isRunning) {
  if (_animator) _animator->SetBool(RunAnimationParam, isRunning);
}

UnitFigure::Blow UnitFigure::Strike(const Weapon& weapon, Vec3 target) {
  if (_animator) _animator->SetTrigger(AttackAnimationParam);
  Play(weapon.Swing);
  // The wait follows the clip's speed. At 0.75 the swing takes 0.4 / 0.75 = 0.53 seconds, and an
  // arrow's flight brings the blow to about 0.75.
  const float swingSeconds = SwingSeconds / _attackSpeed;
  if (!weapon.ShootsArrows) return {swingSeconds, weapon};

  // The target is copied now, but the archer's own position is read when the arrow leaves.
  Tweens::DelayedCall(*this, swingSeconds, [this, target] {
    Play(&SoundsPreset::ArrowWhooshSfx);
    const Vec3 lift = Axis::Up * ChestHeight;
    EffectsManager::Instance().ShowArrow(GetObject().Position() + lift, target + lift, ArrowSeconds);
  });
  return {swingSeconds + ArrowSeconds, weapon};
}

void UnitFigure::Flinch(const Weapon& weapon, int hitPointsLeft) {
  _tag->UpdateHpBar(hitPointsLeft);
  // The last blow sets no trigger, so the hit clip doesn't get in the way of "Die".
  if (_animator && hitPointsLeft > 0) _animator->SetTrigger(DamageAnimationParam);
  Play(_kind == Kind::Person ? weapon.HitOnBody : weapon.HitOnWall);
  GeneralServicesManager::Vibrix().PlayLightImpactHaptic();

  ParticleEffects::PlayAt(ParticleEffects::Sparkles, GetObject().Position() + Axis::Up * ChestHeight,
                          SparkScale);
  if (!_renderer) return;
  // Fades from full white to nothing, writing straight into the renderer's field.
  Tweens::Value(*_renderer, 1, 0, FlashSeconds,
                [&flash = _renderer->Flash](float strength) { flash = Colors::White.WithAlpha(strength); });
}

void UnitFigure::Fall(Action onGone) {
  if (_animator) _animator->Play("Die");
  if (_kind == Kind::Person) {
    Play(&SoundsPreset::MaleDeathSfx);
  } else {
    Play(&SoundsPreset::ShipExplodeSfx);
    ParticleEffects::PlayAt(ParticleEffects::Explosion, GetObject().Position() + Axis::Up * ChestHeight,
                            CollapseScale);
    World::Get<CameraRig>().Shake(CollapseShake, CollapseShakeSeconds);
  }
  // onGone runs after 1.2 seconds, while the object still exists. The figure then shrinks for 0.2
  // seconds and is destroyed, 1.4 in all.
  Sequence{*this}
      .AppendInterval(FallSeconds)
      .AppendCallback(std::move(onGone))
      .Append(Tweens::Scale(GetObject(), 0, VanishSeconds).SetEase(Ease::InBack))
      .AppendCallback([this] { Destroy(GetObject()); });
}

}  // namespace Brinehold
