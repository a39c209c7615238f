/*
 * Moves a unit's object for a moment and then puts it back. Apply starts a routine that shifts the
 * object frame by frame and sets the saved position at the end. Both routines hold the object by
 * Ref and test it after each wait, because the unit may be destroyed meanwhile.
 */
#include "missions/grid/units/motion_highlighters.h"

#include "engine/core/random.h"
#include "missions/grid/units/unit.h"

namespace Hexmarch {
namespace {

using namespace Engine;

constexpr float LungeSeconds = 0.25f;  // Each way.
constexpr float LungeStride = 1 / 2.5f;
constexpr int ShakeCount = 5;
constexpr float ShakeSeconds = 0.05f;  // Each way.

}  // namespace

void AttackAnimation::Apply(Unit& unit, Unit* otherUnit) {
  if (!otherUnit) return;
  // Normalized below drops the distance, so a far target gets the same lunge as a near one.
  const Vec3 toTarget = otherUnit->GetObject().LocalPosition() - unit.GetObject().LocalPosition();
  StartRoutine(Lunge(unit.GetObject(), Normalized(toTarget) * Magnitude));
}

Routine AttackAnimation::Lunge(Ref<Object> body, Vec3 direction) {
  const Vec3 home = body->LocalPosition();
  // way is 1 going out and -1 coming back, 0.25 seconds each.
  for (int way = 1; way >= -1; way -= 2) {
    const Vec3 stride = direction * LungeStride * static_cast<float>(way);
    for (float left = LungeSeconds; left > 0 && body; left -= Time::Delta()) {
      body->SetLocalPosition(body->LocalPosition() + stride * left);
      co_await NextFrame{};
    }
  }
  // Frame times vary, so the two ways need not cancel out; this clears the remainder.
  if (body) body->SetLocalPosition(home);
}

void DefenceAnimation::Apply(Unit& unit, Unit*) { StartRoutine(Shake(unit.GetObject())); }

Routine DefenceAnimation::Shake(Ref<Object> body) {
  const Vec3 home = body->Position();
  for (int shake = 0; shake < ShakeCount; ++shake) {
    // The zero z keeps the jolt in the x-y plane.
    const Vec3 jolt = Normalized(Vec3{Random().Value() - 0.5f, Random().Value() - 0.5f, 0}) * _magnitude;
    for (int way = 1; way >= -1; way -= 2) {
      for (float left = ShakeSeconds; left > 0 && body; left -= Time::Delta()) {
        body->SetPosition(GetObject().Position() + jolt * static_cast<float>(way) * left);
        co_await NextFrame{};
      }
    }
  }
  if (body) body->SetPosition(home);
}

}  // namespace Hexmarch
