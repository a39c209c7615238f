/*
 * Turns surfaces, each a mesh with a material and a node for each of its parts, into entries of a
 * draw list. Submit fills a record for each part, gathers the bounds of those shown, and lets
 * StateOf choose the queue and the shadow before it tests the bounds against the view. The setters
 * change just the parts, and their effect is picked up by the next Submit. Materials are shared,
 * so a colour for one renderer is kept in its parts and not in the material.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

// Something that is fading away keeps its shadow until it is this faint.
constexpr float FaintestCaster = 0.5f;

// Starting from nothing, instead of from an empty box, keeps the origin out of the result.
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

// A paint set earlier stays in force, since it takes the place of the new material's colour too.
void MeshRenderer::SetMaterial(const std::shared_ptr<Material>& material) {
  for (Surface& surface : _surfaces) {
    for (Part& part : surface.Parts) part.Look = material;
  }
}

// Names are those of the materials now in place: a part given one with another name no longer
// answers to the old name. Each part must have a material.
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
  // With nothing shown, the bounds shrink to a point at the object.
  return whole.value_or(Bounds{GetObject().Position(), GetObject().Position()});
}

void MeshRenderer::Submit(DrawList& list) {
  if (Tint.A <= 0) return;
  for (const Surface& surface : _surfaces) {
    // One walk over the parts gives their records, the bounds that decide whether they are drawn, and what
    // their materials and paints make of the draw state.
    const Mesh& shape = *surface.Shape;
    const auto partCount = static_cast<size_t>(shape.PartCount());
    const std::span<PartRecord> records = list.MakeParts(partCount);
    std::optional<Bounds> bounds;
    bool isTwoSided = false;
    float opacity = 1;
    // A mesh with more parts than the surface lists makes at() throw. Listed parts beyond the
    // mesh's own have no record, but still count towards sidedness and opacity.
    for (size_t i = 0; i < std::max(partCount, surface.Parts.size()); ++i) {
      const Part& part = surface.Parts.at(i);
      const Material& look = *part.Look;
      const Color paint = PaintOf(part);
      isTwoSided |= look.IsTwoSided;
      opacity = std::min(opacity, paint.A);
      if (i >= partCount) continue;
      PartRecord& record = records[i];
      if (!IsShown(part)) {
        // A hidden part keeps its slot, because records are matched to the mesh's parts by index.
        record = {};
        continue;
      }
      const Mat4& place = part.Node->LocalToWorld();
      Grow(bounds, shape.PartBounds()[i].Transformed(place));
      record = {.Paint = paint, .Flash = Flash, .Glow = look.Glow, .Translucency = look.Translucency};
      record.SetPlace(place);
    }
    // There are no bounds if every part is hidden or the mesh is empty.
    if (!bounds) continue;
    DrawState state = StateOf(surface, isTwoSided, opacity);
    state.IsSeen = list.GetView().Volume.Touches(*bounds);
    // A caster out of view can still throw its shadow into it, so the shadow volume is tested
    // separately. HasShadows is asked before Shadows is used.
    state.CastsShadow =
        state.CastsShadow && list.HasShadows() && (state.IsSeen || list.Shadows().Volume.Touches(*bounds));
    if (!state.IsSeen && !state.CastsShadow) continue;
    // The first part's order stands for the whole surface, which is drawn as one.
    list.AddMadeMesh(state, bounds->Center(), surface.Parts.front().Look->Order);
  }
}

// The constructor had no object to give its part yet.
void MeshRenderer::Assemble() {
  if (!_surfaces.empty()) _surfaces.front().Parts.front().Node = GetObject();
}

// A hidden model can still be measured, so only the switches below the renderer count.
bool MeshRenderer::IsShown(const Part& part) const {
  // The walk stops short of the renderer's own object. A part without a node is never shown.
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

// Over every part, hidden or not.
DrawState MeshRenderer::StateOf(const Surface& surface, bool isTwoSided, float opacity) const {
  DrawState state{.Shape = surface.Shape.get(), .IsTwoSided = isTwoSided};
  // The parts agree in kind and picture, so the first can speak for them all.
  const Material& material = *surface.Parts.front().Look;
  state.Picture = material.Picture.get();
  // An opaque thing faded to 0.6 moves to the transparent queue below but still casts a shadow; at
  // 0.5 it stops.
  state.CastsShadow = CastsShadow && material.Drawn == Material::Kind::Opaque && opacity > FaintestCaster;
  // Decals are tested first, so that one that fades stays among the decals.
  if (material.Drawn == Material::Kind::Decal) {
    state.Queue = DrawQueue::Decal;
  } else if (material.Drawn == Material::Kind::Transparent || opacity < 1) {
    state.Queue = DrawQueue::Transparent;
  }
  return state;
}

}  // namespace Engine
