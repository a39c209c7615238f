/*
 * Gathers a frame's meshes and effect quads, then turns them into few draw calls. Each addition
 * stores an item and a sort key; Finish sorts the keys and has Emit write the items' data in that
 * order, so that neighbours of equal state become one range. Part records are copied into place,
 * while effect vertices stay where they were added and only their indices are ordered. Call Finish
 * once after each Begin, because it appends to the results.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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

// Unsigned numbers in the order of the floats, with both zeros as one. The float must not be a NaN.
uint32_t OrderedBits(float value) {
  // Negative zero equals zero but has other bits, and would otherwise sort just before it.
  const float number = value == 0 ? 0.0f : value;
  uint32_t bits = 0;
  std::memcpy(&bits, &number, sizeof bits);
  // The bits of negative floats grow with their size, so they are inverted; the others get the top
  // bit to come after them. -2 gives 0x3FFFFFFF, -1 gives 0x407FFFFF and 1 gives 0xBF800000.
  return (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
}

uint32_t OrderedBits(int value) { return static_cast<uint32_t>(value) ^ 0x80000000u; }

}  // namespace

void PartRecord::SetPlace(const Mat4& localToWorld) {
  // GLM stores columns, so the transpose makes its first three the matrix's rows. The fourth row
  // is dropped, which takes an affine matrix.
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
  _keys.clear();
  _unsortedParts.clear();
  _addedParts = 0;
  _parts.clear();
  _effectVertices.clear();
  _effectIndices.clear();
  _batches.clear();
}

void DrawList::AddMesh(const DrawState& state, std::span<const PartRecord> parts, Vec3 place, int order) {
  // Cuts off records that were made but not added, so that the new ones start at _addedParts,
  // where AddMadeMesh begins its item. The span must not point into _unsortedParts, which may move
  // as it grows.
  _unsortedParts.resize(_addedParts);
  _unsortedParts.insert(_unsortedParts.end(), parts.begin(), parts.end());
  AddMadeMesh(state, place, order);
}

std::span<PartRecord> DrawList::MakeParts(size_t count) {
  _unsortedParts.resize(_addedParts + count);
  return std::span(_unsortedParts).subspan(_addedParts);
}

void DrawList::AddMadeMesh(const DrawState& state, Vec3 place, int order) {
  // The item takes everything past _addedParts: with 10 added and 3 made, it covers records 10 to
  // 12.
  AddItem(state, place, order, _addedParts, _unsortedParts.size() - _addedParts);
  _addedParts = _unsortedParts.size();
}

void DrawList::BeginEffect(Texture* picture, Vec3 place, int order) {
  // The null Shape is what tells Emit that the range is of vertices. The count starts at 0 and
  // grows with each AddQuad.
  AddItem({.Queue = DrawQueue::Transparent, .Picture = picture}, place, order, _effectVertices.size(), 0);
}

void DrawList::AddQuad(const EffectQuad& quad) {
  const Vec2 uvs[QuadCorners] = {
      quad.UvMin, {quad.UvMin.x, quad.UvMax.y}, quad.UvMax, {quad.UvMax.x, quad.UvMin.y}};
  const PackedColor tint = Pack(quad.Tint);
  for (int i = 0; i < QuadCorners; ++i) {
    _effectVertices.push_back({quad.Corners[i], uvs[i], tint, static_cast<float>(quad.Shape), quad.Radiance});
  }
  // The quad joins the last item, so it must follow its BeginEffect with no mesh added between
  // them.
  _items.back().Count += QuadCorners;
}

void DrawList::Finish() {
  // Through a lambda rather than a pointer, so that the comparison is inlined.
  std::sort(_keys.begin(), _keys.end(),
            [](const SortKey& a, const SortKey& b) { return IsDrawnBefore(a, b); });
  for (const SortKey& key : _keys) {
    const Item& item = _items[key.Item];
    // An empty item would put a batch of nothing between two that could merge.
    if (item.Count == 0) continue;
    const DrawBatch batch = Emit(item);
    // Adding the counts is enough, because Emit puts each range right after the one before it in
    // the same array: 3 parts and then 5 become one range of 8.
    if (!_batches.empty() && _batches.back().State == batch.State) {
      _batches.back().Count += batch.Count;
    } else {
      _batches.push_back(batch);
    }
  }
  // Rounds up to whole rows: 65 records become 128, while 64 stay. No batch covers the padding.
  _parts.resize((_parts.size() + PartsPerRow - 1) / PartsPerRow * PartsPerRow);
}

std::span<const DrawBatch> DrawList::Batches(DrawQueue queue) const {
  const auto isInQueue = [queue](const DrawBatch& batch) { return batch.State.Queue == queue; };
  // The queue leads the sort, so its batches lie side by side. If it has none, both ends meet and
  // the span is empty.
  const auto first = std::find_if(_batches.begin(), _batches.end(), isInQueue);
  const auto end = std::find_if_not(first, _batches.end(), isInQueue);
  return Batches().subspan(first - _batches.begin(), end - first);
}

bool DrawList::IsDrawnBefore(const SortKey& a, const SortKey& b) {
  if (a.Rank != b.Rank) return a.Rank < b.Rank;
  if (a.Nearness != b.Nearness) return a.Nearness < b.Nearness;
  // From here on the order only brings equal states together, and keeps ties from flickering.
  if (a.Shape != b.Shape) return a.Shape < b.Shape;
  if (a.Picture != b.Picture) return a.Picture < b.Picture;
  if (a.Switches != b.Switches) return a.Switches < b.Switches;
  // No two items share an index, so the order is total and std::sort need not be stable.
  return a.Item < b.Item;
}

void DrawList::AddItem(const DrawState& state, Vec3 place, int order, size_t first, size_t count) {
  const bool isSorted = state.Queue == DrawQueue::Transparent;
  // This is minus the depth, so the farthest goes first: 10 ahead gives -10, before -2. The other
  // queues get 0 and are grouped by state instead.
  const float nearness = isSorted ? glm::dot(_view.Position - place, _view.Forward) : 0;
  // A NaN would break the sort, and could not be seen anyway.
  const auto switches = static_cast<uint32_t>((state.IsTwoSided ? 0 : 4) | (state.IsSeen ? 0 : 2) |
                                              (state.CastsShadow ? 0 : 1));
  // With the queue in the upper half, no order can move an item into another queue. The item's
  // index is its place before it is pushed, so the key must be made first.
  _keys.push_back({.Rank = uint64_t{static_cast<uint32_t>(state.Queue)} << 32 | OrderedBits(order),
                   .Nearness = OrderedBits(std::isnan(nearness) ? 0.0f : nearness),
                   .Switches = switches,
                   .Shape = SerialOf(state.Shape),
                   .Picture = SerialOf(state.Picture),
                   .Item = static_cast<uint32_t>(_items.size())});
  _items.push_back({state, static_cast<int>(first), static_cast<int>(count)});
}

DrawBatch DrawList::Emit(const Item& item) {
  if (item.State.Shape) {
    const auto first = static_cast<int>(_parts.size());
    const auto parts = _unsortedParts.begin() + item.First;
    _parts.insert(_parts.end(), parts, parts + item.Count);
    return {item.State, first, item.Count};
  }
  const size_t first = _effectIndices.size();
  const int quads = item.Count / QuadCorners;
  _effectIndices.resize(first + quads * std::size(QuadIndices));
  uint32_t* index = _effectIndices.data() + first;
  for (int quad = item.First; quad < item.First + quads * QuadCorners; quad += QuadCorners) {
    // Indices count from the start of all effect vertices: a quad at vertex 8 gives 8, 9, 10, 8,
    // 10, 11.
    for (const uint32_t corner : QuadIndices) *index++ = quad + corner;
  }
  return {item.State, static_cast<int>(first), static_cast<int>(_effectIndices.size() - first)};
}

}  // namespace Engine
