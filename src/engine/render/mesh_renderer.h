#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace Engine {

// Draws a mesh, or a whole model: a model has one renderer, on its root, whose parts follow its nodes and
// vanish with them. Colours set here belong to this renderer alone, and do not split a batch.
class MeshRenderer : public Drawable {
 public:
  struct Part {
    Ref<Object> Node;
    std::shared_ptr<Material> Look;
    std::optional<Color> Paint;  // In place of the material's.
  };

  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

  // One part for each of the mesh's. They must agree in their materials' kind and picture.
  void AddSurface(std::shared_ptr<Mesh> mesh, std::vector<Part> parts);

  // For every part.
  void SetMaterial(const std::shared_ptr<Material>& material);
  // For the parts whose material has that name, such as "Hull".
  void SetMaterial(std::string_view name, const std::shared_ptr<Material>& material);
  void SetPaint(std::string_view name, Color paint);
  // Null if no part's material has that name.
  std::shared_ptr<Material> FindMaterial(std::string_view name) const;

  // In the world, around the parts that are shown.
  Bounds GetBounds() const;

  void Submit(DrawList& list) override;

  // Multiplies everything; an alpha below 1 fades it.
  Color Tint = Colors::White;
  // Covers everything, as far as its alpha says: the flash of a hit.
  Color Flash = Colors::Clear;
  bool CastsShadow = true;

 private:
  struct Surface {
    std::shared_ptr<Mesh> Shape;
    std::vector<Part> Parts;
  };

  void Assemble() override;
  bool IsShown(const Part& part) const;
  std::optional<Bounds> BoundsOf(const Surface& surface) const;
  Color PaintOf(const Part& part) const { return part.Paint.value_or(part.Look->Paint) * Tint; }
  // The parts' sidedness and their lowest opacity come from the walk in Submit.
  DrawState StateOf(const Surface& surface, bool isTwoSided, float opacity) const;

  std::vector<Surface> _surfaces;
};

}  // namespace Engine
