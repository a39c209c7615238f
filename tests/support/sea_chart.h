/*
 * Looks up a world position in the water's chart picture, so that tests can ask what is drawn
 * there. The scene must have a Water, and its picture must be a PixelTexture.
 */
#pragma once

#include "engine/render/texture.h"
#include "engine/render/water.h"
#include "engine/scene/world.h"

namespace Engine {

// Whether the scene's water shows a street at this position.
inline bool IsCharted(Vec3 position) {
  const SeaChart& chart = FindFirst<Water>()->Chart;
  if (!chart.Picture) return false;
  const Pixels& pixels = static_cast<const PixelTexture&>(*chart.Picture).GetPixels();

  const Vec2 offset = Vec2{position.x, position.z} - chart.NorthWest;
  const Vec2 east = chart.TopEdge / glm::dot(chart.TopEdge, chart.TopEdge);
  // Dividing by the squared length makes the top edge 1 long, and the height is taken as equal to
  // it. With a TopEdge of (100, 0), an offset of (25, -50) becomes (0.25, 0.5).
  const Vec2 uv{glm::dot(offset, east), glm::dot(offset, Vec2{east.y, -east.x})};
  // True only within 0 to 1, with 1 excluded, so a position off the chart never reads a texel.
  if (uv != glm::fract(uv)) return false;
  const glm::ivec2 texel{uv * chart.Picture->Size()};
  return *pixels.At(texel.x, texel.y) > 127;
}

}  // namespace Engine
