#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace Engine {

// An unlit ribbon through points in the world, turned to face the camera: an aiming arc, a fishing line.
class LineRenderer : public Drawable {
 public:
  void Submit(DrawList& list) override;

  std::vector<Vec3> Points;
  float StartWidth = 0.2f;  // Metres.
  float EndWidth = 0.2f;
  Color Tint = Colors::White;
  // Above 1, each span is drawn in this many pieces, along a curve through the points.
  int Smoothing = 1;
  int Order = 0;  // Higher is drawn later, whatever the distance.

 private:
  // `along` counts spans from the first point.
  Vec3 PointAt(float along) const;
};

}  // namespace Engine
