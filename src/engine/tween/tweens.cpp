/*
 * Builds tweens from an owner, a duration and a motion that can show any progress. Properties wrap
 * a getter and a setter, and Play hands them to a motion. TweenState calls a motion's Begin once,
 * to read the starting value, and then Apply for each progress. Begin must not run twice, since a
 * relative end is added to the start in place. The distance it returns is what a speed-based tween
 * divides by its speed.
 */
#include "engine/tween/tweens.h"

#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_state.h"

namespace Engine::Tweens {
namespace {

// Alpha counts as much as the other channels.
float Gap(Color from, Color to) {
  const Color gap = to - from;
  return glm::length(Vec4{gap.R, gap.G, gap.B, gap.A});
}

template <typename T>
float Gap(T from, T to) {
  return glm::distance(from, to);
}

template <typename T>
class Change : public Motion {
 public:
  Change(Property<T> property, T end) : _property(std::move(property)), _end(end) {}

  float Begin(bool isRelative) override {
    _start = _property.Get();
    if (isRelative) _end = _start + _end;
    return Gap(_start, _end);
  }
  void Apply(float progress) override {
    // The end is set as it is, free of the rounding of the blend. A progress outside 0 to 1 is
    // carried past the ends rather than cut off.
    _property.Set(progress == 1 ? _end : LerpUnclamped(_start, _end, progress));
  }

 private:
  Property<T> _property;
  T _start{}, _end;
};

class Turn : public Motion {
 public:
  Turn(Property<Quat> property, Quat end) : _property(std::move(property)), _end(end) {}

  float Begin(bool isRelative) override {
    _start = _property.Get();
    // Multiplied on the right, so that a relative turn is about the object's own axes as they
    // stand at the start.
    if (isRelative) _end = _start * _end;
    return Angle(_start, _end);
  }
  // Normalised since slerp blends nearly equal rotations linearly, which leaves the length a
  // little off 1.
  void Apply(float progress) override { _property.Set(glm::normalize(glm::slerp(_start, _end, progress))); }

 private:
  Property<Quat> _property;
  Quat _start = NoRotation, _end;
};

// Leaves the starting value through a row of offsets, and comes back to it.
class Swings : public Motion {
 public:
  Swings(Property<Vec3> property, std::vector<Vec3> offsets)
      : _property(std::move(property)), _offsets(std::move(offsets)) {
    // Zero at both ends makes n offsets into n + 1 swings, the last of which lands on the start.
    _offsets.insert(_offsets.begin(), Vec3{0});
    _offsets.emplace_back(0);
  }

  float Begin(bool) override {
    _start = _property.Get();
    // There is no single distance here, so a speed-based tween would get a duration of 0.
    return 0;
  }
  void Apply(float progress) override {
    const size_t swings = _offsets.size() - 1;
    const float place = Clamp01(progress) * static_cast<float>(swings);
    // With 4 swings, progress 0.625 gives place 2.5, which is on the way from offset 2 to offset
    // 3. At progress 1 place is 4, so the index is held at 3 and t becomes 1.
    const size_t i = std::min(static_cast<size_t>(place), swings - 1);
    const float t = Eased(Ease::OutQuad, place - static_cast<float>(i));
    _property.Set(_start + Lerp(_offsets[i], _offsets[i + 1], t));
  }

 private:
  Property<Vec3> _property;
  std::vector<Vec3> _offsets;
  Vec3 _start{0};
};

// Moves in a straight line and adds the height on top. The object is held by plain reference,
// which relies on TweenState asking whether the target is alive before it calls the motion.
class Hops : public Motion {
 public:
  Hops(Object& object, Vec3 end, float height, int jumps)
      : _object(object), _end(end), _height(height), _jumps(std::max(jumps, 1)) {}

  float Begin(bool isRelative) override {
    _start = _object.Position();
    if (isRelative) _end += _start;
    return Gap(_start, _end);
  }
  void Apply(float progress) override {
    const float t = Repeat(progress * static_cast<float>(_jumps), 1);
    // The arch is 0 at both ends of a jump and the full height at t = 0.5. With 2 jumps, progress
    // 0.25 is the top of the first and 0.5 the landing between them.
    _object.SetPosition(LerpUnclamped(_start, _end, progress) + Axis::Up * (_height * 4 * t * (1 - t)));
  }

 private:
  Object& _object;
  Vec3 _start{0}, _end;
  float _height;
  int _jumps;
};

// The curve is built in Begin, as its first point is where the object is by then, and Apply has
// nothing to read before that. The distance returned is the length of the curve, not of the
// straight line.
class Walk : public Motion {
 public:
  Walk(Object& object, std::vector<Vec3> points, PathOptions options)
      : _object(object), _points(std::move(points)), _options(options) {}

  float Begin(bool isRelative) override {
    const Vec3 start = _object.Position();
    if (isRelative) {
      for (Vec3& point : _points) point += start;
    }
    _points.insert(_points.begin(), start);
    return _curve.emplace(std::move(_points), _options.Type).Length();
  }
  void Apply(float progress) override {
    _object.SetPosition(_curve->At(progress));
    if (_options.LookAhead && progress < 1) _object.LookAt(_curve->At(progress + *_options.LookAhead));
  }

 private:
  Object& _object;
  std::vector<Vec3> _points;
  PathOptions _options;
  std::optional<Curve> _curve;
};

template <typename Kind, typename T, typename Goal>
Tween Play(Property<T> property, Goal goal, float seconds) {
  // Copied out before the property is moved into the motion.
  Owner target = property.Target;
  return {std::move(target), seconds, std::make_unique<Kind>(std::move(property), std::move(goal))};
}

template <typename T>
Property<T> Of(Object& object, T (Object::*get)() const, void (Object::*set)(T)) {
  // Both functions hold the object by reference, so they may run only while it lives. It is also
  // the target, by which the tween checks that.
  return {object, [&object, get] { return (object.*get)(); },
          [&object, set](T value) { (object.*set)(value); }};
}

Property<Vec3> PositionOf(Object& object) { return Of(object, &Object::Position, &Object::SetPosition); }
Property<Vec3> LocalPositionOf(Object& object) {
  return Of(object, &Object::LocalPosition, &Object::SetLocalPosition);
}
Property<Vec3> ScaleOf(Object& object) {
  return Of<Vec3>(object, &Object::LocalScale, &Object::SetLocalScale);
}

Property<float> HeightOf(const Property<Vec3>& position) {
  return {position.Target, [position] { return position.Get().y; },
          [position](float y) {
            // Read afresh on each write, so that something else can move x and z meanwhile.
            const Vec3 now = position.Get();
            position.Set({now.x, y, now.z});
          }};
}

// Degrees away from the rotation that the object has when the tween begins.
Property<Vec3> TurnOf(Object& object) {
  // Shared, since the getter stores the rotation that the setter builds on, so Get has to run
  // before the first Set, as Begin sees to. Blending degrees rather than rotations lets 720 go
  // round twice, where a blend of quaternions would end where it began without turning.
  const auto start = std::make_shared<Quat>(NoRotation);
  return {object,
          [&object, start] {
            *start = object.LocalRotation();
            return Vec3{0};
          },
          [&object, start](Vec3 degrees) { object.SetLocalRotation(*start * Euler(degrees)); }};
}

int SwingCount(float seconds, int vibrato) {
  // Cut to a whole number: 0.25 seconds at 10 a second give 2. With at least 2 there is always one
  // offset to swing out to.
  return std::max(static_cast<int>(static_cast<float>(vibrato) * seconds), 2);
}

float Fading(int swing, int count) { return 1 - static_cast<float>(swing) / static_cast<float>(count); }

}  // namespace

Tween To(Property<float> property, float end, float seconds) {
  return Play<Change<float>>(std::move(property), end, seconds);
}
Tween To(Property<Vec2> property, Vec2 end, float seconds) {
  return Play<Change<Vec2>>(std::move(property), end, seconds);
}
Tween To(Property<Vec3> property, Vec3 end, float seconds) {
  return Play<Change<Vec3>>(std::move(property), end, seconds);
}
Tween To(Property<Color> property, Color end, float seconds) {
  return Play<Change<Color>>(std::move(property), end, seconds);
}

// Nothing is read from the target: the tween starts at `from`, and `set` receives each blended
// number.
Tween Value(Owner target, float from, float to, float seconds, std::function<void(float)> set) {
  return To(Property<float>{std::move(target), [from] { return from; }, std::move(set)}, to, seconds);
}

Tween Move(Object& object, Vec3 end, float seconds) { return To(PositionOf(object), end, seconds); }
Tween MoveY(Object& object, float end, float seconds) {
  return To(HeightOf(PositionOf(object)), end, seconds);
}
Tween LocalMove(Object& object, Vec3 end, float seconds) { return To(LocalPositionOf(object), end, seconds); }
Tween LocalMoveY(Object& object, float end, float seconds) {
  return To(HeightOf(LocalPositionOf(object)), end, seconds);
}
Tween Scale(Object& object, Vec3 end, float seconds) { return To(ScaleOf(object), end, seconds); }
Tween Scale(Object& object, float end, float seconds) { return Scale(object, Vec3{end}, seconds); }

Tween Rotate(Object& object, Quat end, float seconds) {
  return Play<Turn>(Of(object, &Object::Rotation, &Object::SetRotation), end, seconds);
}

Tween LocalRotate(Object& object, Quat end, float seconds) {
  return Play<Turn>(Of(object, &Object::LocalRotation, &Object::SetLocalRotation), end, seconds);
}

Tween Spin(Object& object, Vec3 degrees, float seconds) { return To(TurnOf(object), degrees, seconds); }

Tween Jump(Object& object, Vec3 end, float height, int jumps, float seconds) {
  return Tween{object, seconds, std::make_unique<Hops>(object, end, height, jumps)}.SetEase(Ease::Linear);
}

Tween Path(Object& object, std::vector<Vec3> points, float seconds, PathOptions options) {
  return {object, seconds, std::make_unique<Walk>(object, std::move(points), options)};
}

Tween Punch(Property<Vec3> property, Vec3 punch, float seconds, int vibrato, float elasticity) {
  const int count = SwingCount(seconds, vibrato);
  std::vector<Vec3> offsets;
  // With a count of 4 and elasticity 1 the factors are 1, -0.75 and 0.5, and Swings adds the way
  // back as the fourth swing. Elasticity 0 turns the negative ones into stops at the start.
  for (int i = 0; i < count - 1; ++i)
    offsets.push_back(punch * Fading(i, count) * (i % 2 == 0 ? 1 : -Clamp01(elasticity)));
  // Swings eases each swing by itself, so the progress over all of them stays even.
  return Play<Swings>(std::move(property), std::move(offsets), seconds).SetEase(Ease::Linear);
}

Tween PunchPosition(Object& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(LocalPositionOf(object), punch, seconds, vibrato, elasticity);
}

Tween PunchRotation(Object& object, Vec3 degrees, float seconds, int vibrato, float elasticity) {
  return Punch(TurnOf(object), degrees, seconds, vibrato, elasticity);
}

Tween PunchScale(Object& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(ScaleOf(object), punch, seconds, vibrato, elasticity);
}

Tween Shake(Property<Vec3> property, Vec3 strength, float seconds, int vibrato, float randomness) {
  const int count = SwingCount(seconds, vibrato);
  std::vector<Vec3> offsets;
  float roll = Random().Range(0.0f, 360.0f);
  for (int i = 0; i < count - 1; ++i) {
    // Half a turn from the last jerk, and then astray by the random part. With a randomness of 0
    // the directions alternate along one line.
    roll += 180 + Random().Range(-randomness, randomness);
    const Vec3 direction = Euler(0, Random().Range(-randomness, randomness), roll) * Axis::Right;
    // The direction has length 1, so no axis goes beyond its own strength.
    offsets.push_back(direction * strength * Fading(i, count));
  }
  return Play<Swings>(std::move(property), std::move(offsets), seconds).SetEase(Ease::Linear);
}

Tween ShakePosition(Object& object, Vec3 strength, float seconds, int vibrato, float randomness) {
  return Shake(LocalPositionOf(object), strength, seconds, vibrato, randomness);
}

Tween DelayedCall(Owner owner, float seconds, Action call) {
  // Without a motion the tween only waits. Completed is raised only while the target is alive, so
  // the call is dropped if the owner goes first.
  return Tween{owner, seconds, nullptr}.OnComplete(owner, std::move(call));
}

void KillAll(const Owner& target) {
  for (const auto& tween : World::Get<TweenPlayer>().Playing) {
    // Only marked, as this may be called from within Update's loop, which goes by index; Update
    // sweeps the killed ones out at its end. Completed is not raised for them.
    if (tween->Target == target) tween->IsKilled = true;
  }
}

// Killed tweens still count until the next Update sweeps them out.
int PlayingCount() { return static_cast<int>(World::Get<TweenPlayer>().Playing.size()); }

}  // namespace Engine::Tweens
