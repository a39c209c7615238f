/*
 * Shares one vertex array among many meshes by handing out stretches of it. Two Rooms, one for
 * vertices and one for indices, track what is free; Add takes a stretch from each, growing the
 * array if either is short, and Remove gives them back. Each Place carries the generation it was
 * made in. Making the storage anew raises the generation, so that older places are no longer held.
 */
#include "engine/render/mesh_pool.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/render/mesh.h"

namespace Engine {
namespace {

// Enough for a scene's models without growing.
constexpr size_t FirstVertexRoom = 1 << 16;
constexpr size_t FirstIndexRoom = 3 << 16;

}  // namespace

MeshPool& MeshPool::Shared() {
  // Never destroyed: meshes that outlive everything else still give their places back.
  static MeshPool* const pool = new MeshPool;
  return *pool;
}

MeshPool::MeshPool() : _array(MeshVertexLayout(), sizeof(MeshVertex), VertexArray::Usage::Lasting) {}

MeshPool::Place MeshPool::Add(const Geometry& geometry) {
  const size_t vertexCount = geometry.Vertices.size();
  const size_t indexCount = geometry.Indices.size();
  // This must come before Take: after a lost context the free lists still describe the old
  // storage, and Grow resets them.
  if (!_array.IsUploaded()) Grow(0, 0);
  std::optional<size_t> firstVertex = _vertices.Take(vertexCount);
  std::optional<size_t> firstIndex = _indices.Take(indexCount);
  // One of the two may have succeeded, and keeps its stretch. Growing adds at least the needed
  // length at the end of both rooms, so the second try finds space.
  if (!firstVertex || !firstIndex) {
    Grow(vertexCount, indexCount);
    if (!firstVertex) firstVertex = _vertices.Take(vertexCount);
    if (!firstIndex) firstIndex = _indices.Take(indexCount);
  }

  // Indices in a geometry count from its own first vertex: if that lands at 1000, index 2 becomes
  // 1002.
  _shifted.resize(indexCount);
  std::transform(geometry.Indices.begin(), geometry.Indices.end(), _shifted.begin(),
                 [&](uint32_t index) { return static_cast<uint32_t>(index + *firstVertex); });
  // The vertex offset is in bytes, the index offset in indices.
  _array.Write(*firstVertex * sizeof(MeshVertex), std::as_bytes(std::span(geometry.Vertices)), *firstIndex,
               _shifted);
  return {_generation, {*firstVertex, vertexCount}, {*firstIndex, indexCount}};
}

void MeshPool::Remove(const Place& place) {
  // A place from an older generation may overlap one handed out since, so giving it back would
  // free another mesh's geometry.
  if (!Holds(place)) return;
  _vertices.Give(place.Vertices);
  _indices.Give(place.Indices);
}

bool MeshPool::Holds(const Place& place) const {
  return place.Generation == _generation && _array.IsUploaded();
}

// The storage grows to twice its size, keeping every place where it was, so that no mesh has to be sent
// again. Once the context was lost nothing is kept, and the storage is made anew at the size it had.
void MeshPool::Grow(size_t vertices, size_t indices) {
  if (!_array.IsUploaded()) {
    const size_t vertexRoom = _vertices.Size() ? _vertices.Size() : std::max(FirstVertexRoom, vertices);
    const size_t indexRoom = _indices.Size() ? _indices.Size() : std::max(FirstIndexRoom, indices);
    _array.Reserve(vertexRoom * sizeof(MeshVertex), indexRoom);
    _vertices.Reset(vertexRoom);
    _indices.Reset(indexRoom);
    ++_generation;
    return;
  }
  // With 65536 in use and 100000 more wanted, doubling gives too little, so the size becomes
  // 165536.
  const auto larger = [](size_t size, size_t more) { return std::max(size * 2, size + more); };
  const size_t vertexRoom = larger(_vertices.Size(), vertices);
  const size_t indexRoom = larger(_indices.Size(), indices);
  _array.Grow(vertexRoom * sizeof(MeshVertex), indexRoom);
  _vertices.Extend(vertexRoom);
  _indices.Extend(indexRoom);
}

void MeshPool::Room::Reset(size_t size) {
  _size = size;
  _free.assign(1, {0, size});
}

void MeshPool::Room::Extend(size_t size) {
  const size_t oldSize = std::exchange(_size, size);
  // Give joins the new tail to a free stretch that ended at the old size. The size must not
  // shrink, or the subtraction would wrap around.
  Give({oldSize, size - oldSize});
}

std::optional<size_t> MeshPool::Room::Take(size_t count) {
  // An empty geometry takes nothing, and Give ignores its empty span in turn.
  if (count == 0) return 0;
  const auto fits =
      std::find_if(_free.begin(), _free.end(), [&](const Span& span) { return span.Count >= count; });
  if (fits == _free.end()) return std::nullopt;
  const size_t first = fits->First;
  fits->First += count;
  fits->Count -= count;
  if (fits->Count == 0) _free.erase(fits);
  return first;
}

// Keeps the list sorted and without touching neighbours, so that Take sees free space as whole
// stretches. With {0, 10} and {30, 10} free, giving {10, 20} first absorbs the stretch after it,
// making {10, 30}, and then joins the one before, leaving {0, 40}.
void MeshPool::Room::Give(Span span) {
  if (span.Count == 0) return;
  auto next = std::lower_bound(_free.begin(), _free.end(), span.First,
                               [](const Span& free, size_t first) { return free.First < first; });
  next = _free.insert(next, span);
  if (next + 1 != _free.end() && next->First + next->Count == (next + 1)->First) {
    next->Count += (next + 1)->Count;
    _free.erase(next + 1);
  }
  if (next != _free.begin() && (next - 1)->First + (next - 1)->Count == next->First) {
    (next - 1)->Count += next->Count;
    _free.erase(next);
  }
}

}  // namespace Engine
