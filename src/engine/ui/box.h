#pragma once

#include "engine/core/math.h"

namespace Engine::Ui {

// Space kept free along the four edges of a box.
struct Insets {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;

  static constexpr Insets All(float amount) { return {amount, amount, amount, amount}; }

  Vec2 Total() const { return {Left + Right, Top + Bottom}; }
  bool operator==(const Insets&) const = default;
};

// An upright rectangle. Y points up, so Min is the bottom left corner.
struct Box {
  Vec2 Min{0, 0};
  Vec2 Max{0, 0};

  static Box Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  Vec2 Size() const { return Max - Min; }
  float Width() const { return Max.x - Min.x; }
  float Height() const { return Max.y - Min.y; }
  Vec2 Center() const { return (Min + Max) / 2.0f; }
  bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }

  // The point at the given shares of the width and the height: (0, 1) is the top left corner.
  Vec2 At(Vec2 share) const { return Min + Size() * share; }

  bool Contains(Vec2 point) const {
    return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
  }
  bool Overlaps(const Box& other) const {
    return Min.x <= other.Max.x && Max.x >= other.Min.x && Min.y <= other.Max.y && Max.y >= other.Min.y;
  }

  Box Moved(Vec2 offset) const { return {Min + offset, Max + offset}; }
  Box Expanded(float amount) const { return {Min - amount, Max + amount}; }
  Box Inset(const Insets& by) const { return {Min + Vec2{by.Left, by.Bottom}, Max - Vec2{by.Right, by.Top}}; }
  Box Intersection(const Box& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
  // The part of this box that `shares` covers of the unit square.
  Box Part(const Box& shares) const { return {At(shares.Min), At(shares.Max)}; }
  // The smallest upright box that holds this one after the transformation, seen along Z.
  Box Transformed(const Mat4& matrix) const {
    const Vec2 size = glm::abs(Vec2{matrix[0]}) * Width() + glm::abs(Vec2{matrix[1]}) * Height();
    return Around(Vec2{matrix * Vec4{Center(), 0, 1}}, size);
  }

  bool operator==(const Box&) const = default;
};

}  // namespace Engine::Ui
