/*
 * Implements the scalar, box and rotation helpers over glm, taking and giving degrees while
 * working in radians. Vectors too short to have a direction become zero in UnitOrZero, which
 * AngleAxis and LookRotation then answer with NoRotation instead of dividing by zero. Repeat does
 * the wrapping for PingPong, DeltaAngle and EulerAngles.
 */
#include "engine/core/math.h"

namespace Engine {
namespace {

constexpr float ShortestDirection = 1e-5f;

template <typename Vector>
Vector UnitOrZero(Vector vector) {
  const float length = glm::length(vector);
  return length > ShortestDirection ? vector / length : Vector{0};
}

}  // namespace

std::optional<Vec3> Ray::HitLevel(float height) const {
  // A nearly level ray counts as never meeting the plane, which also keeps the division below from
  // a zero divisor.
  if (std::abs(Direction.y) < ShortestDirection) return std::nullopt;
  const float distance = (height - Origin.y) / Direction.y;
  if (distance < 0) return std::nullopt;
  return At(distance);
}

bool Bounds::Contains(Vec3 point) const { return glm::clamp(point, Min, Max) == point; }

void Bounds::Include(Vec3 point) {
  Min = glm::min(Min, point);
  Max = glm::max(Max, point);
}

void Bounds::Include(const Bounds& other) {
  Include(other.Min);
  Include(other.Max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 center{matrix * Vec4{Center(), 1}};
  const Vec3 half = Size() * 0.5f;
  Vec3 reach{0};
  // Absolute values make each half-axis add its full reach whatever its sign: a unit box turned 45
  // degrees about Y reaches 0.5 * 0.707 twice along X, about 0.707.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3{matrix[axis]}) * half[axis];
  return {center - reach, center + reach};
}

float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can lift a tiny negative value to `length` itself, and a zero length gives NaN. Both
  // fail this test and become 0.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// With length 3, a value of 4 gives 3 - |4 - 3| = 2, on the way back down.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

bool Approximately(float a, float b) { return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b)); }

int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it stays 340 and becomes -20
  // below.
  const float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = glm::distance(from, to);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec2 Normalized(Vec2 vector) { return UnitOrZero(vector); }
Vec3 Normalized(Vec3 vector) { return UnitOrZero(vector); }

float Angle(Vec3 from, Vec3 to) {
  const float sine = glm::length(glm::cross(from, to));
  const float cosine = glm::dot(from, to);
  // Both terms scale with the two lengths, so the inputs need not be unit vectors.
  return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * RadiansToDegrees;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3{0} ? NoRotation : glm::angleAxis(degrees * DegreesToRadians, unit);
}

Quat Euler(Vec3 degrees) {
  const Vec3 radians = degrees * DegreesToRadians;
  return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
         glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 basis = glm::mat3_cast(rotation);
  const Vec3 right = basis[0], up = basis[1], forward = basis[2];
  const float level = std::hypot(forward.x, forward.z);
  // forward.y is minus the sine of the pitch and `level` its cosine.
  Vec3 radians{std::atan2(-forward.y, level), 0, 0};
  if (level > 1e-4f) {
    radians.y = std::atan2(forward.x, forward.z);
    // These are the sine and cosine of the roll, both scaled by the cosine of the pitch, which
    // cancels out.
    radians.z = std::atan2(right.y, up.y);
  } else {
    // Straight up or down, yaw and roll are the same turn.
    radians.y = std::atan2(-right.z, right.x);
  }
  const Vec3 degrees = radians * RadiansToDegrees;
  return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3{0}) return NoRotation;
  Vec3 right = Normalized(glm::cross(up, forward));
  if (right == Vec3{0}) {
    // `up` is zero or parallel to `forward`, so another axis stands in, chosen so that it cannot
    // be parallel as well.
    right = Normalized(glm::cross(std::abs(forward.z) < 0.9f ? Axis::Forward : Axis::Up, forward));
  }
  return glm::quat_cast(glm::mat3{right, glm::cross(forward, right), forward});
}

float Angle(Quat from, Quat to) {
  const Quat turn = glm::conjugate(from) * to;
  // A quaternion and its negative are the same rotation; the absolute value picks the shorter
  // turn, at most 180 degrees.
  return 2 * std::atan2(glm::length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * RadiansToDegrees;
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

}  // namespace Engine
