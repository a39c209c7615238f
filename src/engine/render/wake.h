#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/mesh.h"

namespace Engine {

// The trail of foam that its object leaves on the water as it moves. Put it on a hull, not on its stern:
// the trail starts narrow there and is as wide as the hull when it comes out from under it.
class Wake : public Drawable {
 public:
  // The width of the hull, before the object's scale.
  explicit Wake(float beam = 3.5f) : Beam(beam) {}

  // Carries the trail along when the scene's origin moves. After any other leap it simply starts anew.
  void Shift(Vec3 offset);

  void Submit(DrawList& list) override;

  float Beam;
  float Lifetime = 5;      // Seconds.
  bool IsEmitting = true;  // While false, what there is fades away.

 private:
  struct Point {
    Vec3 Position;
    float Age = 0;
    float Strength = 0;
  };

  void LateUpdate() override;
  void OnDisable() override;
  float WorldBeam() const { return Beam * GetObject().Scale().x; }
  void BuildRibbon();

  std::vector<Point> _points;  // Oldest first; the last one follows the object.
  Geometry _ribbon;
  Mesh _mesh{{}, VertexArray::Usage::Changing};
};

}  // namespace Engine
