/*
 * Steers an object through the sea frame by frame. With no obstacle in reach it turns towards a
 * random point and swims ahead; otherwise it stays where it is and only turns away. Both cases end
 * in the same arrival check, which draws the next point.
 */
#include "exploration/mini_games/fishing/free_swimming.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "exploration/mini_games/fishing/sea_control.h"

namespace Brinehold {

using namespace Engine;

FreeSwimming::FreeSwimming(SeaControl& sea, const Settings& settings) : _sea(sea), _settings(settings) {}

void FreeSwimming::Start() { _targetPosition = _sea->GetRandomPoint(); }

void FreeSwimming::Update() {
  const Vec3 position = GetObject().Position();
  const float distance = glm::distance(position, _targetPosition);
  const auto obstacles =
      Physics::OverlapSphere(position, _settings.AvoidanceDistance, _settings.ObstacleLayer);
  if (obstacles.empty()) {
    TurnTowards(_targetPosition - position);
    // Slows down on approach: with the default settings, 2.5 m from the target gives Lerp(1, 5,
    // 0.5), or 3 m/s.
    const float speed = Lerp(_settings.MinSpeed, _settings.MaxSpeed, distance / _settings.AvoidanceDistance);
    GetObject().SetPosition(position + GetObject().Forward() * speed * Time::Delta());
  } else {
    Vec3 away{0};
    // Unit vectors give near and far obstacles equal weight.
    for (const Ref<Collider>& obstacle : obstacles)
      away += Normalized(position - obstacle->GetObject().Position());
    TurnTowards(away);
  }
  if (distance <= _settings.TargetProximityThreshold) _targetPosition = _sea->GetRandomPoint();
}

void FreeSwimming::TurnTowards(Vec3 direction) {
  GetObject().SetRotation(
      Slerp(GetObject().Rotation(), LookRotation(direction), _settings.RotationSpeed * Time::Delta()));
}

}  // namespace Brinehold
