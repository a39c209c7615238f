/*
 * Sails a pirate from one random point to the next, fires at where the player's ship is heading,
 * and swaps the pirate for a wreck when its hit points run out. Update does the sailing and the
 * shooting, the latter only while PlayerInRange has set _canShoot. GetDamage starts Sink, which
 * raises _isDestroyed at once but removes the object only when its tween ends; in between, Update
 * and GetDamage do nothing.
 */
#include "missions/sea/ships/mini_game_enemy_ship.h"

#include "engine/animation/animator.h"
#include "engine/camera/impulse_source.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/model_instance.h"
#include "engine/render/model_library.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "missions/sea/arena/area_indicator.h"
#include "missions/sea/arena/ball.h"
#include "missions/sea/sea_battle_manager.h"
#include "missions/sea/ships/mini_game_player_ship.h"
#include "missions/sea/ships/pirate_triggers.h"
#include "shell/effects/particle_effects.h"
#include "shell/ship/ship_on_water.h"
#include "state/services/general_services_manager.h"
#include "state/services/sounds_manager.h"
#include "state/util/helmforge_constants.h"

namespace Brinehold {
namespace {

using namespace Engine;

const Vec3 HullSize{20, 22, 44};  // As high as the sails, so that a ball aimed beyond it still strikes.
const Vec3 RamSize{14, 10, 36};

constexpr float Speed = 20;
constexpr float Acceleration = 22;
constexpr float TurnSpeed = 75;
constexpr float Berth = 26;  // The room that it keeps around itself.
constexpr float StoppingDistance = 12;
constexpr float WanderRadius = 200;
constexpr int DestinationDraws = 4;  // In one frame; the next frame tries again.

constexpr float PredictionSeconds = 0.8f;
constexpr float Inaccuracy = 10;
constexpr float JumpHeight = 15;
constexpr float MuzzleFlashYaw = 35;
constexpr auto DangerColor = Color::Hex(0xFF2A1A, 0.9f);

constexpr float HitShakeForce = 0.5f;
constexpr float ShrinkSeconds = 0.5f;
constexpr float WreckGrowSeconds = 1;
constexpr float BlastScale = 26;
constexpr float WreckSmokeScale = 2.4f;  // These two in the model's own metres.
constexpr float WreckSmokeHeight = 2.5f;
constexpr char WreckModel[] = "props/wreck";

}  // namespace

MiniGameEnemyShip::MiniGameEnemyShip(NavSurface& waters) : _waters(waters) {}

void MiniGameEnemyShip::Assemble() {
  Object& ship = GetObject();
  ship.SetLayer(HelmforgeConstants::Layers::EnemyShip);
  // This makes the object that Hull() returns, so it has to come before the model is spawned
  // there.
  BattleShip::Assemble();
  Object& model = SpawnModel("ships/pirate", &Hull());
  model.SetLocalScale(ModelScale);
  model.Add<Animator>();
  model.Add<ShipOnWater>();
  FitOut(model, HullSize, HealthBar::Side::Foe);

  // The ramming box is smaller than the hull's, 14 wide against 20, so a ship has to come closer
  // than a ball does to count as a hit.
  Spawn<HitArea>(&ship, RamSize);
  Spawn<TriggerArea>(&ship, Range);
  _areaIndicator = Spawn<AreaIndicator>(&ship, DangerColor);

  _navMeshAgent = ship.Add<NavAgent>(*_waters);
  _navMeshAgent->Speed = Speed;
  _navMeshAgent->Acceleration = Acceleration;
  _navMeshAgent->AngularSpeed = TurnSpeed;
  _navMeshAgent->Radius = Berth;
  _navMeshAgent->StoppingDistance = StoppingDistance;
  // The wreck is read with the battle rather than in the frame in which the first pirate sinks: a phone takes
  // longer than a frame to read a model.
  World::Get<ModelLibrary>().Load(WreckModel);
}

// The player's ship must be in the scene under its tag by now, as the result of the search is used
// without a check. Setting the shooting time here keeps the pirate from firing in its first two
// seconds.
void MiniGameEnemyShip::Start() {
  _playerShip = FindWithTag(SeaBattleTags::PlayerShip)->Get<MiniGamePlayerShip>();
  InitHealth(BaseHealth);
  SetInitialShootingTime();
  Ball::Stock(1);  // It fires one at a time, and that one is gone before the next.
  ParticleEffects::Stock(ParticleEffects::MuzzleFlash, 1);
  ParticleEffects::Stock(ParticleEffects::WaterSplash, 1);
  ParticleEffects::Stock(ParticleEffects::Explosion, 1);
}

void MiniGameEnemyShip::Update() {
  if (_isDestroyed) return;
  if (_navMeshAgent->RemainingDistance() <= StoppingDistance) SetRandomDestination();
  // The time of the next shot moves on only after a shot, not when the player leaves the range. A
  // ship that comes into range more than two seconds after the last shot is therefore fired at
  // straight away.
  if (_canShoot && Time::Now() >= _nextShotTime && !_playerShip->IsDestroyed()) {
    Shoot();
    SetInitialShootingTime();
  }
}

Vec3 MiniGameEnemyShip::Velocity() const { return _navMeshAgent->Velocity(); }

void MiniGameEnemyShip::SetRandomDestination() {
  for (int draw = 0; draw < DestinationDraws; ++draw) {
    // The random point may lie on an island or outside the arena, so the nearest walkable point
    // takes its place. A draw fails if there is none within the radius or the agent refuses it;
    // after four failures the old destination stands.
    const Vec3 wish = GetObject().Position() + Random().InsideUnitSphere() * WanderRadius;
    const auto destination = _navMeshAgent->Grid().NearestWalkable(wish, WanderRadius);
    if (destination && _navMeshAgent->SetDestination(*destination)) return;
  }
}

void MiniGameEnemyShip::SetInitialShootingTime() { _nextShotTime = Time::Now() + ShootingInterval; }

Vec3 MiniGameEnemyShip::CalculatePlayerFuturePosition(float seconds) const {
  // Assumes that the ship keeps its present velocity. At 36 metres a second, a lead of 0.8 seconds
  // puts the point 28.8 metres ahead.
  return _playerShip->GetObject().Position() + _playerShip->Velocity() * seconds;
}

void MiniGameEnemyShip::Shoot() {
  // The lead is a constant of its own, so a change to Ball::FlightSeconds does not alter it.
  const Vec3 predicted = CalculatePlayerFuturePosition(PredictionSeconds);
  const Vec3 miss{Random().Range(-Inaccuracy, Inaccuracy), 0, Random().Range(-Inaccuracy, Inaccuracy)};
  const Vec3 landing = predicted + miss;
  // The marker is centred on the predicted point, not on the landing, which differs from it by up
  // to 10 along x and along z.
  _areaIndicator->SetTarget(predicted, Inaccuracy);
  PlayMuzzleFlash(LookRotation(landing - Muzzle()) * AngleAxis(MuzzleFlashYaw, Axis::Up));

  Ball& ball = Ball::Load(Muzzle());
  ball.InitBall(*this, BallDamage);
  Tweens::Jump(ball.GetObject(), landing, JumpHeight, 1, Ball::FlightSeconds);
}

void MiniGameEnemyShip::HideAreaIndicator() { _areaIndicator->Hide(); }

void MiniGameEnemyShip::GetDamage(int damage) {
  // A pirate stays in the scene while it shrinks. Without this check a second hit in that half
  // second would start Sink again, and the ship would be reported to the manager twice.
  if (_isDestroyed) return;
  // A bomb that goes off under a pirate far away is not felt.
  if (IsInSight()) _impulse->GenerateImpulse(HitShakeForce);
  ChangeHealth(-damage);
  if (Health() <= 0) Sink();
}

void MiniGameEnemyShip::Sink() {
  _isDestroyed = true;
  // Only the hull shrinks, so the ship's own position and Muzzle() still give the right places for
  // the blast and the wreck. Destroy comes last because every step before it uses this ship, and
  // the manager's list must drop the ship before it goes.
  Tweens::Scale(Hull(), 0, ShrinkSeconds).SetEase(Ease::InBack).OnComplete(*this, [this] {
    GeneralServicesManager::Sounds().PlayShipExplodeSfx();
    ParticleEffects::PlayAt(ParticleEffects::WaterSplash, GetObject().Position(), BlastScale);
    ParticleEffects::PlayAt(ParticleEffects::Explosion, Muzzle(), BlastScale);
    LeaveWreck();
    _seaBattleManager->RemoveShipFromList(*this);
    Destroy(GetObject());
  });
}

void MiniGameEnemyShip::LeaveWreck() {
  // The wreck is an object of its own, not a child of the pirate, so that it remains when the
  // pirate is destroyed.
  Object& wreck = Object::Create("Wreck");
  wreck.SetPosition(GetObject().Position());
  wreck.SetRotation(GetObject().Rotation());
  Object& model = SpawnModel(WreckModel, &wreck);
  model.SetLocalScale(ModelScale);
  model.Add<ShipOnWater>();
  Object& smoke = ParticleEffects::Smoke(model.CreateChild("Smoke")).GetObject();
  // The smoke hangs under the model and takes on its scale of 3.4, so it sits 2.5 * 3.4 = 8.5
  // metres up once the wreck has grown.
  smoke.SetLocalPosition(Axis::Up * WreckSmokeHeight);
  smoke.SetLocalScale(WreckSmokeScale);
  wreck.SetLocalScale(0);
  Tweens::Scale(wreck, 1, WreckGrowSeconds).SetEase(Ease::OutBounce);
}

}  // namespace Brinehold
