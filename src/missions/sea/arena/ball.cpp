#include "missions/sea/arena/ball.h"

#include "engine/render/model_instance.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "missions/sea/contacts.h"
#include "missions/sea/ships/mini_game_enemy_ship.h"
#include "missions/sea/ships/mini_game_player_ship.h"
#include "shell/effects/particle_effects.h"
#include "state/services/general_services_manager.h"
#include "state/services/sounds_manager.h"
#include "state/util/helmforge_constants.h"

namespace Brinehold {
namespace {

using namespace Engine;
namespace Layers = HelmforgeConstants::Layers;

constexpr float Radius = 1.6f;
constexpr float DrawnSize = 4.8f;  // A little larger than it is, to be followed by eye.
constexpr float KnockBackPower = 24;
constexpr float LingerSeconds = 5;
constexpr float TrailScale = 5;
constexpr float TrailPuffsPerSecond = 100;
constexpr float ExplosionScale = 12;
constexpr float SplashScale = 13;

// Every ball of the battle, those in flight and those put away.
struct BallRack : System {
  std::vector<Ref<Ball>> Balls;
};

}  // namespace

void Ball::Stock(int count) {
  auto& rack = World::Get<BallRack>().Balls;
  for (int i = 0; i < count; ++i) {
    Ball& ball = Spawn<Ball>();
    ball.GetObject().SetActive(false);
    rack.emplace_back(ball);
  }
}

Ball& Ball::Load(Vec3 muzzle) {
  auto& rack = World::Get<BallRack>().Balls;
  std::erase_if(rack, [](const Ref<Ball>& ball) { return !ball; });
  for (const Ref<Ball>& ball : rack) {
    Object& object = ball->GetObject();
    if (object.IsActive()) continue;
    Tweens::KillAll(object);
    object.SetPosition(muzzle);
    object.SetRotation(NoRotation);
    ball->_shooter = {};
    ball->_pirate = {};
    ball->_damage = 0;
    ball->_isHit = false;
    ball->_putAwayTime = std::numeric_limits<double>::infinity();
    ball->_model->SetActive(true);
    // Shown where it now is, so that its smoke starts afresh at the muzzle.
    object.SetActive(true);
    return *ball;
  }

  Ball& ball = Spawn<Ball>();
  ball.GetObject().SetPosition(muzzle);
  rack.emplace_back(ball);
  return ball;
}

void Ball::Assemble() {
  Object& object = GetObject();
  object.SetLayer(Layers::CannonBall);
  _model = SpawnModel("props/cannon_ball", &object);
  _model->SetLocalScale(DrawnSize);
  _trailFX = ParticleEffects::SmokeTrail(object.CreateChild("Trail"));
  _trailFX->GetObject().SetLocalScale(TrailScale);
  _trailFX->Style.Rate = TrailPuffsPerSecond;
  _collider = AddTrigger<SphereCollider>(object, Radius);
  _collider->SetEnabled(false);
  _collider->OnTriggerEnter.Subscribe(*this, &Ball::OnTriggerEnter);
}

void Ball::InitBall(MiniGameEnemyShip& pirate, int damage) {
  InitBall(pirate.GetObject(), damage);
  _pirate = pirate;
}

void Ball::InitBall(Object& shooter, int damage) {
  _shooter = shooter;
  _damage = damage;
  _collider->SetEnabled(true);
  _putAwayTime = Time::Now() + FlightSeconds + LingerSeconds;
  GeneralServicesManager::Sounds().PlayCannonFireSfx();
}

// Hiding it takes its body out of the physics world and its smoke out of the air. A ball that has struck is
// no longer seen once its last puff has gone, and may be fired again from then on.
void Ball::Update() {
  if (Time::Now() < _putAwayTime && !(_isHit && !_trailFX->IsAlive())) return;
  _collider->SetEnabled(false);
  GetObject().SetActive(false);
}

void Ball::OnTriggerEnter(Collider& other) {
  if (_isHit || (_shooter && other.GetObject().IsWithin(*_shooter))) return;
  if (const auto pirate = ShipOf<MiniGameEnemyShip>(other)) {
    pirate->GetDamage(_damage);
    HitShip();
  } else if (const auto player = ShipOf<MiniGamePlayerShip>(other)) {
    player->BounceBack(GetObject().Position(), KnockBackPower);
    player->GetDamage(_damage);
    HitShip();
  } else if (other.GetObject().Layer() == Layers::Water) {
    HitWater();
  }
}

void Ball::HitShip() {
  GeneralServicesManager::Sounds().PlayCannonHitSfx();
  ParticleEffects::PlayAt(ParticleEffects::Explosion, GetObject().Position(), ExplosionScale);
  Vanish();
}

void Ball::HitWater() {
  GeneralServicesManager::Sounds().PlayCannonMissSfx();
  ParticleEffects::PlayAt(ParticleEffects::WaterSplash, GetObject().Position(), SplashScale);
  Vanish();
}

void Ball::Vanish() {
  _isHit = true;
  _collider->SetEnabled(false);
  _model->SetActive(false);
  _trailFX->Stop();
  if (_pirate) _pirate->HideAreaIndicator();
}

}  // namespace Brinehold
