#include "engine/render/mesh_renderer.h"

#include <utility>

namespace Engine {
namespace {

// Something that is fading away keeps its shadow until it is this faint.
constexpr float FaintestCaster = 0.5f;

void Grow(std::optional<Bounds>& whole, const Bounds& part) {
  if (whole) {
    whole->Include(part);
  } else {
    whole = part;
  }
}

}  // namespace

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
  AddSurface(std::move(mesh), {{.Look = std::move(material)}});
}

void MeshRenderer::AddSurface(std::shared_ptr<Mesh> mesh, std::vector<Part> parts) {
  _surfaces.push_back({std::move(mesh), std::move(parts)});
}

void MeshRenderer::SetMaterial(const std::shared_ptr<Material>& material) {
  for (Surface& surface : _surfaces) {
    for (Part& part : surface.Parts) part.Look = material;
  }
}

void MeshRenderer::SetMaterial(std::string_view name, const std::shared_ptr<Material>& material) {
  for (Surface& surface : _surfaces) {
    for (Part& part : surface.Parts) {
      if (part.Look->Name == name) part.Look = material;
    }
  }
}

void MeshRenderer::SetPaint(std::string_view name, Color paint) {
  for (Surface& surface : _surfaces) {
    for (Part& part : surface.Parts) {
      if (part.Look->Name == name) part.Paint = paint;
    }
  }
}

std::shared_ptr<Material> MeshRenderer::FindMaterial(std::string_view name) const {
  for (const Surface& surface : _surfaces) {
    for (const Part& part : surface.Parts) {
      if (part.Look->Name == name) return part.Look;
    }
  }
  return nullptr;
}

Bounds MeshRenderer::GetBounds() const {
  std::optional<Bounds> whole;
  for (const Surface& surface : _surfaces) {
    if (const std::optional<Bounds> bounds = BoundsOf(surface)) Grow(whole, *bounds);
  }
  return whole.value_or(Bounds{GetObject().Position(), GetObject().Position()});
}

void MeshRenderer::Submit(DrawList& list) {
  if (Tint.A <= 0) return;
  for (const Surface& surface : _surfaces) {
    // One walk over the parts gives both their records and the bounds that decide whether they are drawn.
    std::optional<Bounds> bounds;
    _records.assign(surface.Shape->PartCount(), {});
    for (size_t i = 0; i < _records.size(); ++i) {
      const Part& part = surface.Parts.at(i);
      if (!IsShown(part)) continue;
      const Mat4& place = part.Node->LocalToWorld();
      Grow(bounds, surface.Shape->PartBounds()[i].Transformed(place));
      _records[i] = {.Paint = PaintOf(part),
                     .Flash = Flash,
                     .Glow = part.Look->Glow,
                     .Translucency = part.Look->Translucency};
      _records[i].SetPlace(place);
    }
    if (!bounds) continue;
    DrawState state = StateOf(surface);
    state.IsSeen = list.GetView().Volume.Touches(*bounds);
    state.CastsShadow =
        state.CastsShadow && list.HasShadows() && (state.IsSeen || list.Shadows().Volume.Touches(*bounds));
    if (!state.IsSeen && !state.CastsShadow) continue;
    list.AddMesh(state, _records, bounds->Center(), surface.Parts.front().Look->Order);
  }
}

// The constructor had no object to give its part yet.
void MeshRenderer::Assemble() {
  if (!_surfaces.empty()) _surfaces.front().Parts.front().Node = GetObject();
}

// A hidden model can still be measured, so only the switches below the renderer count.
bool MeshRenderer::IsShown(const Part& part) const {
  for (const Object* node = part.Node.Get(); node && node != &GetObject(); node = node->Parent()) {
    if (!node->IsActive()) return false;
  }
  return static_cast<bool>(part.Node);
}

std::optional<Bounds> MeshRenderer::BoundsOf(const Surface& surface) const {
  std::optional<Bounds> whole;
  for (int i = 0; i < surface.Shape->PartCount(); ++i) {
    const Part& part = surface.Parts.at(i);
    if (IsShown(part)) Grow(whole, surface.Shape->PartBounds()[i].Transformed(part.Node->LocalToWorld()));
  }
  return whole;
}

DrawState MeshRenderer::StateOf(const Surface& surface) const {
  DrawState state{.Shape = surface.Shape.get(), .IsTwoSided = false};
  float opacity = 1;
  for (const Part& part : surface.Parts) {
    state.IsTwoSided |= part.Look->IsTwoSided;
    opacity = std::min(opacity, PaintOf(part).A);
  }

  const Material& material = *surface.Parts.front().Look;
  state.Picture = material.Picture.get();
  state.CastsShadow = CastsShadow && material.Drawn == Material::Kind::Opaque && opacity > FaintestCaster;
  if (material.Drawn == Material::Kind::Decal) {
    state.Queue = DrawQueue::Decal;
  } else if (material.Drawn == Material::Kind::Transparent || opacity < 1) {
    state.Queue = DrawQueue::Transparent;
  }
  return state;
}

}  // namespace Engine
