#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace Engine {
namespace {

constexpr int QuadCorners = 4;
constexpr uint32_t QuadIndices[] = {0, 1, 2, 0, 2, 3};

// Ties go by serial rather than by address, which would change the pictures from one build to the next.
template <class Shared>
uint64_t SerialOf(const Shared* shared) {
  return shared ? shared->Serial() : 0;
}

}  // namespace

void PartRecord::SetPlace(const Mat4& localToWorld) {
  const Mat4 rows = glm::transpose(localToWorld);
  Rows = {rows[0], rows[1], rows[2]};
}

void DrawList::Begin(const View& view, const Environment& environment) {
  _view = view;
  _environment = environment;
  _environment.ToSun = glm::normalize(environment.ToSun);
  _shadows = environment.HasShadows ? ShadowVolume::Around(view, _environment.ToSun) : ShadowVolume{};
  _water = nullptr;
  _items.clear();
  _unsortedParts.clear();
  _parts.clear();
  _effectVertices.clear();
  _effectIndices.clear();
  _batches.clear();
}

void DrawList::AddMesh(const DrawState& state, std::span<const PartRecord> parts, Vec3 place, int order) {
  AddItem(state, place, order, _unsortedParts.size(), parts.size());
  _unsortedParts.insert(_unsortedParts.end(), parts.begin(), parts.end());
}

void DrawList::BeginEffect(Texture* picture, Vec3 place, int order) {
  AddItem({.Queue = DrawQueue::Transparent, .Picture = picture}, place, order, _effectVertices.size(), 0);
}

void DrawList::AddQuad(const EffectQuad& quad) {
  const Vec2 uvs[QuadCorners] = {
      quad.UvMin, {quad.UvMin.x, quad.UvMax.y}, quad.UvMax, {quad.UvMax.x, quad.UvMin.y}};
  const PackedColor tint = Pack(quad.Tint);
  for (int i = 0; i < QuadCorners; ++i) {
    _effectVertices.push_back({quad.Corners[i], uvs[i], tint, static_cast<float>(quad.Shape), quad.Radiance});
  }
  _items.back().Count += QuadCorners;
}

void DrawList::Finish() {
  std::sort(_items.begin(), _items.end(), IsDrawnBefore);
  for (const Item& item : _items) {
    if (item.Count == 0) continue;
    const DrawBatch batch = Emit(item);
    if (!_batches.empty() && _batches.back().State == batch.State) {
      _batches.back().Count += batch.Count;
    } else {
      _batches.push_back(batch);
    }
  }
  _parts.resize((_parts.size() + PartsPerRow - 1) / PartsPerRow * PartsPerRow);
}

std::span<const DrawBatch> DrawList::Batches(DrawQueue queue) const {
  const auto isInQueue = [queue](const DrawBatch& batch) { return batch.State.Queue == queue; };
  const auto first = std::find_if(_batches.begin(), _batches.end(), isInQueue);
  const auto end = std::find_if_not(first, _batches.end(), isInQueue);
  return Batches().subspan(first - _batches.begin(), end - first);
}

bool DrawList::IsDrawnBefore(const Item& a, const Item& b) {
  if (a.State.Queue != b.State.Queue) return a.State.Queue < b.State.Queue;
  if (a.Order != b.Order) return a.Order < b.Order;
  if (a.Nearness != b.Nearness) return a.Nearness < b.Nearness;
  // From here on the order only brings equal states together, and keeps ties from flickering.
  if (a.State.Shape != b.State.Shape) return SerialOf(a.State.Shape) < SerialOf(b.State.Shape);
  if (a.State.Picture != b.State.Picture) return SerialOf(a.State.Picture) < SerialOf(b.State.Picture);
  if (a.State.IsTwoSided != b.State.IsTwoSided) return a.State.IsTwoSided;
  if (a.State.IsSeen != b.State.IsSeen) return a.State.IsSeen;
  if (a.State.CastsShadow != b.State.CastsShadow) return a.State.CastsShadow;
  return a.First < b.First;
}

void DrawList::AddItem(const DrawState& state, Vec3 place, int order, size_t first, size_t count) {
  const bool isSorted = state.Queue == DrawQueue::Transparent;
  const float nearness = isSorted ? glm::dot(_view.Position - place, _view.Forward) : 0;
  // A NaN would break the sort, and could not be seen anyway.
  _items.push_back(
      {state, order, std::isnan(nearness) ? 0 : nearness, static_cast<int>(first), static_cast<int>(count)});
}

DrawBatch DrawList::Emit(const Item& item) {
  if (item.State.Shape) {
    const auto first = static_cast<int>(_parts.size());
    const auto parts = _unsortedParts.begin() + item.First;
    _parts.insert(_parts.end(), parts, parts + item.Count);
    return {item.State, first, item.Count};
  }
  const auto first = static_cast<int>(_effectIndices.size());
  for (int quad = item.First; quad < item.First + item.Count; quad += QuadCorners) {
    for (const uint32_t corner : QuadIndices) _effectIndices.push_back(quad + corner);
  }
  return {item.State, first, static_cast<int>(_effectIndices.size()) - first};
}

}  // namespace Engine
