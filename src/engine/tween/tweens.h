#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween.h"

// The ways to start a tween. Each reads its starting value when it begins, after any delay.
namespace Engine::Tweens {

// Something that can be tweened, and whose it is.
template <typename T>
struct Property {
  Owner Target;
  std::function<T()> Get;
  std::function<void(T)> Set;
};

Tween To(Property<float> property, float end, float seconds);
Tween To(Property<Vec2> property, Vec2 end, float seconds);
Tween To(Property<Vec3> property, Vec3 end, float seconds);
Tween To(Property<Color> property, Color end, float seconds);
Tween Value(Owner target, float from, float to, float seconds, std::function<void(float)> set);

Tween Move(Object& object, Vec3 end, float seconds);
Tween MoveY(Object& object, float end, float seconds);
Tween LocalMove(Object& object, Vec3 end, float seconds);
Tween LocalMoveY(Object& object, float end, float seconds);
Tween Scale(Object& object, Vec3 end, float seconds);
Tween Scale(Object& object, float end, float seconds);
// These take the shortest way; for whole turns use Spin.
Tween Rotate(Object& object, Quat end, float seconds);
Tween LocalRotate(Object& object, Quat end, float seconds);
// Turns by so many degrees about the object's own axes.
Tween Spin(Object& object, Vec3 degrees, float seconds);

// To `end` in arcs of that height. Linear unless it is given an ease.
Tween Jump(Object& object, Vec3 end, float height, int jumps, float seconds);

struct PathOptions {
  PathType Type = PathType::CatmullRom;
  // When set, the object faces the point that is this share of the path further on.
  std::optional<float> LookAhead{};
};
// From where the object is, through the points, in the world.
Tween Path(Object& object, std::vector<Vec3> points, float seconds, PathOptions options = {});

// Out by `punch` and back, in swings that die away. `vibrato` is swings a second (at least two in all), and
// `elasticity` is how far those go past the start, from 0 to 1.
Tween Punch(Property<Vec3> property, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Object& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Object& object, Vec3 degrees, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Object& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

// Jerks to and fro, up to `strength` on each axis, fading out. Each jerk strays from the opposite of the last
// by up to `randomness` degrees.
Tween Shake(Property<Vec3> property, Vec3 strength, float seconds, int vibrato = 10, float randomness = 90);
Tween ShakePosition(Object& object, Vec3 strength, float seconds, int vibrato = 10, float randomness = 90);

// In game time; add IgnoreTimeScale() for real time.
Tween DelayedCall(Owner owner, float seconds, Action call);

// Kills the tweens and sequences of that target.
void KillAll(const Owner& target);
int PlayingCount();

}  // namespace Engine::Tweens
