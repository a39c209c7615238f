#pragma once

#include <memory>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/system.h"

namespace Brinehold {

// The marks that lie on the ground of a battle. All of one shape share a mesh, and so a draw call.
class MarkShapes final : public Engine::System {
 public:
  MarkShapes();

  // Each makes a child with the mark, which takes its colour from the renderer's Tint.
  Engine::MeshRenderer& AddHexagon(Engine::Object& parent) const { return Add(parent, _hexagon); }
  Engine::MeshRenderer& AddHexagonRim(Engine::Object& parent) const { return Add(parent, _hexagonRim); }
  Engine::MeshRenderer& AddRing(Engine::Object& parent) const { return Add(parent, _ring); }
  Engine::MeshRenderer& AddCross(Engine::Object& parent) const { return Add(parent, _cross); }

 private:
  struct Shape {
    std::shared_ptr<Engine::Mesh> Outline;
    std::shared_ptr<Engine::Material> Look;
  };

  static Engine::MeshRenderer& Add(Engine::Object& parent, const Shape& shape);

  Shape _hexagon, _hexagonRim, _cross, _ring;
};

}  // namespace Brinehold
