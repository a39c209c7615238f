/*
 * Keeps an object swimming through a chain of tweens, in which each finished move calls SwimOn for
 * the next random point.
 */
#include "exploration/mini_games/fishing/random_fish_mover.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace Brinehold {

using namespace Engine;

Vec3 RandomFishMover::GetRandomPoint() const {
  const Vec2 offset = Random().InsideUnitCircle() * _radius;
  return {_startPosition.x + offset.x, 0, _startPosition.z + offset.y};
}

void RandomFishMover::Start() {
  // Must come before SwimOn, because GetRandomPoint centres its circle here.
  _startPosition = GetObject().LocalPosition();
  SwimOn();
}

void RandomFishMover::SwimOn() {
  const Vec3 target = GetRandomPoint();
  GetObject().SetLocalRotation(LookRotation(target - GetObject().LocalPosition()));
  // Speed-based, so long and short legs run at the same pace.
  Tweens::LocalMove(GetObject(), target, _speed)
      .SetSpeedBased()
      .SetEase(Ease::Linear)
      .OnComplete(*this, &RandomFishMover::SwimOn);
}

}  // namespace Brinehold
