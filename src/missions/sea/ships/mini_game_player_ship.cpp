/*
 * Keeps the player's ship sailing forward, turns the events of the controls into turns, dodges and
 * shots, and deals with hits, repairs and sinking. FixedUpdate sets the velocity afresh in each
 * physics step from the forward speed, the dodge and the knock-back; the other methods only change
 * these parts. Tilting and rocking are done on Hull(), so they leave the heading alone.
 * InitCrewStats fills the health bar and must run before the first hit or repair.
 */
#include "missions/sea/ships/mini_game_player_ship.h"

#include "engine/camera/impulse_source.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/wake.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "missions/sea/sea_battle_manager.h"
#include "missions/sea/ships/crew_bonus.h"
#include "missions/sea/ships/ship_cannons.h"
#include "missions/sea/ships/ship_controls.h"
#include "shell/effects/particle_effects.h"
#include "shell/ship/ship_model.h"
#include "state/services/general_services_manager.h"
#include "state/services/sounds_manager.h"
#include "state/services/vibrix_manager.h"
#include "state/util/helmforge_constants.h"

namespace Brinehold {
namespace {

using namespace Engine;
namespace Layers = HelmforgeConstants::Layers;

// Every ship is as hard to hit as any other, so a larger one is drawn only somewhat larger.
const Vec3 HullSize{13, 12, 30};
constexpr float SmallestModelLength = 12;
constexpr float FenderRadius = 12;  // What the borders and the rocks stop.
constexpr float EffectScale = 12;

constexpr float BestHelmsmanMultiplier = 1.5f;
constexpr float BestMedicMultiplier = 1.5f;
constexpr float RotationDuration = 0.1f;
constexpr float RecoilForce = 0.45f;

constexpr float DodgeSpeed = 500;
constexpr float DodgeSeconds = 0.2f;
constexpr float DodgeTilt = 15;

constexpr float BounceBackDuration = 1;
constexpr float BounceBackDamping = 0.95f;  // For each physics step.
constexpr float AlignedCosine = 0.5f;
constexpr float FollowingPushFactor = 0.4f;
constexpr float OpposingPushFactor = 1.2f;

constexpr float SinkSeconds = 2;
constexpr float SinkDepth = 5 * BattleShip::ModelScale;
constexpr float SinkPitch = 25;
constexpr float LargestSinkRoll = 30;
constexpr float SinkBlastScale = 20;

void Buzz(HapticPreset preset) { GeneralServicesManager::Vibrix().TriggerHapticFeedback(preset); }

}  // namespace

MiniGamePlayerShip::MiniGamePlayerShip(VirtualCamera& camera) : _virtualCamera(camera) {}

void MiniGamePlayerShip::Assemble() {
  Object& ship = GetObject();
  ship.SetTag(SeaBattleTags::PlayerShip);
  ship.SetLayer(Layers::PlayerShip);
  BattleShip::Assemble();
  BuildModel();
  _rigidbody = ship.Add<Rigidbody>();
  ship.Add<SphereCollider>(FenderRadius);

  _healFX = ParticleEffects::Repair(ship.CreateChild("HealFX"));
  _healFX->PlaysWhenShown = false;
  _healFX->GetObject().SetLocalScale(EffectScale);
  _dodgeFX = ParticleEffects::Spray(ship.CreateChild("DodgeFX"));
  _dodgeFX->GetObject().SetLocalScale(EffectScale);

  _cannons = ship.Add<ShipCannons>(*_virtualCamera);
  _controls = ship.Add<ShipControls>();
  // Subscribes to both the cannons and the controls, so both have to exist by now.
  ConnectControls();
}

void MiniGamePlayerShip::BuildModel() {
  auto& model = Spawn<ShipModel>(&Hull());
  const float length = model.Model().Get<MeshRenderer>()->GetBounds().Size().z;
  // The square root evens out the sizes: a model 48 long gets 3.4 * sqrt(12 / 48) = 1.7 and is
  // drawn 81.6 long, only twice the 40.8 of a model 12 long. One without length keeps its scale,
  // which avoids a division by zero. FitOut follows because it measures the scaled model.
  if (length > 0) model.GetObject().SetLocalScale(ModelScale * std::sqrt(SmallestModelLength / length));
  FitOut(model.Model(), HullSize, HealthBar::Side::Friend);
}

void MiniGamePlayerShip::ConnectControls() {
  _controls->OnTapped.Subscribe(*this, [this](float side) { StartRoutine(Turn(side * RotationAngle)); });
  _controls->OnDoubleTapped.Subscribe(*this, &MiniGamePlayerShip::Dodge);
  _controls->OnPulled.Subscribe(*_cannons, &ShipCannons::Aim);
  _controls->OnPullCanceled.Subscribe(*_cannons, &ShipCannons::StopAiming);
  // The amount is read when the pull is let go, so the value that Start sets later is the one that
  // counts.
  _controls->OnLetGo.Subscribe(*this, [this] { _cannons->FireBall(_cannonAmount); });
  _cannons->OnFired.Subscribe(*this, [this](Quat direction) {
    PlayMuzzleFlash(direction);
    _impulse->GenerateImpulse(RecoilForce);
    Buzz(HapticPreset::SoftImpact);
  });
}

void MiniGamePlayerShip::Start() {
  _cannonAmount = ShipCannons::CalculateCannonAmount();
  // Puts the collisions with balls, the wake and the spray into their state for plain sailing.
  SetDodging(false);
}

void MiniGamePlayerShip::InitCrewStats(float helmsman, float medic, float canoneer, float observer) {
  // A helmsman average of 1 gives 36 * 1.5 = 54 metres a second, and a medic average of 1 gives
  // 210 hit points. With averages of 0 the base figures stand.
  _moveSpeed = CalculateFinalStat(BaseSpeed, helmsman, BestHelmsmanMultiplier);
  InitHealth(CalculateFinalStat(BaseHealth, medic, BestMedicMultiplier));
  _cannons->SetCrew(canoneer, observer);
}

Vec3 MiniGamePlayerShip::Velocity() const { return _rigidbody->Velocity; }

void MiniGamePlayerShip::FixedUpdate() {
  if (_isDestroyed) return;
  // Aiming replaces the speed rather than scaling it, so the helmsman's bonus has no effect
  // meanwhile.
  const float speed = _cannons->IsAiming() ? ReducedMoveSpeed : _moveSpeed;
  const Vec3 velocity = GetObject().Forward() * speed + _moveOffset;
  // This overwrites whatever velocity the body had, so any push on the ship has to be added here
  // to last beyond one step.
  _rigidbody->Velocity = velocity + TakeBounceBackForce(velocity);
}

// This step's share of a knock-back. One from astern is weakened, and one from ahead strengthened.
Vec3 MiniGamePlayerShip::TakeBounceBackForce(Vec3 velocity) {
  if (!_isBounceBacked) return Vec3{0};
  const float alignment = glm::dot(Normalized(velocity), Normalized(_bounceBackForce));
  // A cosine beyond 0.5 means that the push lies within 60 degrees of the course or of its
  // opposite. The flag lets this happen once for each knock-back: a push of 100 becomes 40 from
  // astern or 120 from ahead. A push from the side leaves the flag down, so it can still be
  // adjusted if the ship turns.
  if (std::abs(alignment) > AlignedCosine && !std::exchange(_isBounceBackForceAdjusted, true)) {
    _bounceBackForce *= alignment > 0 ? FollowingPushFactor : OpposingPushFactor;
  }
  // Returns the present push and stores 95% of it for the next step: 100, 95, 90.25 and so on. It
  // never quite reaches zero; the timer in BounceBack ends it.
  return std::exchange(_bounceBackForce, _bounceBackForce * BounceBackDamping);
}

void MiniGamePlayerShip::BounceBack(Vec3 forceComingFrom, float knockBackForceMagnitude) {
  // A new push replaces the one still running instead of adding to it, and may be adjusted again.
  _bounceBackForce =
      Flattened(Normalized(GetObject().Position() - forceComingFrom)) * knockBackForceMagnitude;
  _isBounceBacked = true;
  _isBounceBackForceAdjusted = false;
  Tweens::DelayedCall(*this, BounceBackDuration, [this] { _isBounceBacked = false; }).IgnoreTimeScale();
}

Routine MiniGamePlayerShip::Turn(float degrees) {
  const float startYaw = EulerAngles(GetObject().Rotation()).y;
  for (float elapsed = 0; elapsed < RotationDuration; elapsed += Time::Delta()) {
    // The yaw is worked out from the start of the turn, not added up frame by frame. With frames
    // of 0.03 seconds a turn of 30 degrees passes through 0, 9, 18 and 27, and the line after the
    // loop sets exactly 30.
    GetObject().SetRotation(Euler(0, startYaw + degrees * elapsed / RotationDuration, 0));
    co_await NextFrame{};
  }
  GetObject().SetRotation(Euler(0, startYaw + degrees, 0));
}

void MiniGamePlayerShip::Dodge(float side) {
  // A ship that is being knocked back cannot dodge.
  if (_isBounceBacked) return;
  _controls->AcceptsDoubleTap = false;
  SetDodging(true);
  // Taken once, so a turn during the dodge does not bend its path. As the speed falls evenly from
  // 500 to 0 in 0.2 seconds, the ship slips about 50 metres sideways.
  const Vec3 sideways = GetObject().Right() * side;
  _moveOffset = sideways * DodgeSpeed;
  Tweens::Value(*this, DodgeSpeed, 0, DodgeSeconds, [this, sideways](float speed) {
    _moveOffset = sideways * speed;
  }).SetEase(Ease::Linear);

  // The rocking turns the same hull and would fight with the tilt.
  _shake.Kill();
  Tweens::LocalRotate(Hull(), Euler(0, -side * DodgeTilt, side * DodgeTilt), DodgeSeconds)
      .OnComplete(*this, [this, side] {
        SetDodging(false);
        Shake(-side, true);
      });
}

void MiniGamePlayerShip::SetDodging(bool isDodging) {
  // Balls pass through the ship during a dodge. Only this pair of layers is switched off; contacts
  // with other layers still count.
  Physics::IgnoreLayerCollision(Layers::PlayerShip, Layers::CannonBall, isDodging);
  _foamFX->IsEmitting = !isDodging;
  _dodgeFX->SetEmitting(isDodging);
}

// The hull rocks itself upright. Only then can the ship dodge again.
void MiniGamePlayerShip::Shake(float direction, bool withYaw) {
  if (_isDestroyed) return;
  // Each swing is an angle to reach, not a step from the last one. The rolls of 5, -3, 1.5 and 0
  // take one second in all, so after a dodge of 0.2 seconds it is about 1.2 seconds before the
  // next double tap is accepted.
  const struct {
    float Yaw, Roll, Seconds;
  } swings[] = {{withYaw ? 5.0f : 0.0f, 5, 0.25f}, {0, -3, 0.25f}, {0, 1.5f, 0.4f}, {0, 0, 0.1f}};

  _shake.Kill();
  const Sequence shake{*this};
  for (const auto& swing : swings) {
    const Quat lean = Euler(Vec3{0, swing.Yaw, swing.Roll} * direction);
    shake.Append(Tweens::LocalRotate(Hull(), lean, swing.Seconds).SetEase(Ease::InOutQuad));
  }
  _shake = shake.OnComplete(*this, [this] { _controls->AcceptsDoubleTap = true; });
}

void MiniGamePlayerShip::GetDamage(int damage) {
  if (_isDestroyed) return;
  Buzz(HapticPreset::LightImpact);
  _impulse->GenerateImpulse();
  ChangeHealth(-damage);
  Shake(1, false);
  // Comes after Shake because Sink stops the rocking that Shake has just begun.
  if (Health() <= 0) Sink();
}

void MiniGamePlayerShip::GetHeal(int amount) {
  if (_isDestroyed) return;
  ChangeHealth(amount);
  _healFX->Play();
  GeneralServicesManager::Sounds().PlayShipRepairSfx();
}

void MiniGamePlayerShip::Sink() {
  _isDestroyed = true;
  // FixedUpdate no longer writes the velocity once the ship is destroyed, so without this the
  // wreck would drift on at its last speed.
  _rigidbody->Velocity = Vec3{0};
  _controls->SetEnabled(false);
  _cannons->StopAiming();
  _shake.Kill();
  GeneralServicesManager::Sounds().PlayShipExplodeSfx();
  ParticleEffects::PlayAt(ParticleEffects::Explosion, Muzzle(), SinkBlastScale);

  const Quat heel = Euler(SinkPitch, 0, Random().Range(-LargestSinkRoll, LargestSinkRoll));
  Tweens::LocalMoveY(Hull(), -SinkDepth, SinkSeconds).SetEase(Ease::InSine);
  Tweens::Rotate(Hull(), heel * Hull().Rotation(), SinkSeconds).SetEase(Ease::InOutSine);
  _seaBattleManager->AnnounceDefeat();
  // Ends the mission when the hull has finished going down. The wait runs in real time, so a
  // slowed clock does not lengthen it.
  Tweens::DelayedCall(*this, SinkSeconds, [this] { _seaBattleManager->EndMission(); }).IgnoreTimeScale();
}

}  // namespace Brinehold
