#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: +X right, +Y up, +Z forward. Angles are degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;
inline const Quat NoRotation{1, 0, 0, 0};

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
}  // namespace Axis

// Components from 0 to 1, in sRGB, with straight alpha.
struct Color {
  float R = 1, G = 1, B = 1, A = 1;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {static_cast<float>(rgb >> 16 & 0xFF) / 255, static_cast<float>(rgb >> 8 & 0xFF) / 255,
            static_cast<float>(rgb & 0xFF) / 255, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

  constexpr Color operator+(Color c) const { return {R + c.R, G + c.G, B + c.B, A + c.A}; }
  constexpr Color operator-(Color c) const { return {R - c.R, G - c.G, B - c.B, A - c.A}; }
  constexpr Color operator*(Color c) const { return {R * c.R, G * c.G, B * c.B, A * c.A}; }
  constexpr Color operator*(float k) const { return {R * k, G * k, B * k, A * k}; }
  bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
}  // namespace Colors

struct Ray {
  Vec3 Origin{0};
  Vec3 Direction{0, 0, 1};  // Of unit length.

  Vec3 At(float distance) const { return Origin + Direction * distance; }
  // Where the ray meets the level plane at that height, if it does.
  std::optional<Vec3> HitLevel(float height = 0) const;
};

// A box along the axes.
struct Bounds {
  Vec3 Min{0}, Max{0};

  Vec3 Center() const { return (Min + Max) * 0.5f; }
  Vec3 Size() const { return Max - Min; }
  bool Contains(Vec3 point) const;
  void Include(Vec3 point);
  void Include(const Bounds& other);
  // The smallest such box that holds this one after the transformation.
  Bounds Transformed(const Mat4& matrix) const;
};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

template <typename T>
T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

template <typename T>
T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

// How far `value` lies between the two, from 0 to 1.
float InverseLerp(float from, float to, float value);
// Wraps into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);
bool Approximately(float a, float b);
// Halves go to the even neighbour.
int RoundToInt(float value);
// The shortest turn from one heading to another, in (-180, 180].
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
inline Vec3 Flattened(Vec3 vector) { return {vector.x, 0, vector.z}; }
float Angle(Vec3 from, Vec3 to);
// Positive when the turn is clockwise, seen from the tip of the axis.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

// Turns about Z, then X, then Y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
// The inverse of Euler, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// Turns +Z to `forward`. No rotation when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
float Angle(Quat from, Quat to);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

}  // namespace Engine
