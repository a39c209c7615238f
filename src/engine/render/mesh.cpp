/*
 * Keeps a mesh's triangles in memory and sends them to the graphics card when they are first drawn
 * or have changed. Lasting meshes go to the shared MeshPool and changing ones to their own vertex
 * array. SetGeometry just raises a flag, which the next Draw or PoolRange acts on, so it needs no
 * context. The copy in memory stays, because it must be sent again after a lost context.
 */
#include "engine/render/mesh.h"

#include <array>
#include <cstddef>
#include <utility>

#include "engine/core/serial.h"

namespace Engine {
namespace {

// Adding a half rounds to the nearest: 0.5 becomes 128, and 1 becomes 255.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); }

}  // namespace

std::vector<VertexAttribute> MeshVertexLayout() {
  using Type = VertexAttribute::Type;
  return {{3, Type::Float, offsetof(MeshVertex, Position)},
          {2, Type::Float, offsetof(MeshVertex, Uv)},
          {4, Type::UnitByte, offsetof(MeshVertex, Tint)},
          {1, Type::Float, offsetof(MeshVertex, Part)}};
}

PackedColor Pack(Color color) { return {ToByte(color.R), ToByte(color.G), ToByte(color.B), ToByte(color.A)}; }

uint32_t Geometry::Add(const MeshVertex& vertex) {
  Vertices.push_back(vertex);
  return static_cast<uint32_t>(Vertices.size() - 1);
}

void Geometry::AddTriangle(uint32_t a, uint32_t b, uint32_t c) { Indices.insert(Indices.end(), {a, b, c}); }

// Both triangles share the diagonal from a to c and run the same way round as the corners.
void Geometry::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  Indices.insert(Indices.end(), {a, b, c, a, c, d});
}

void Geometry::Clear() {
  Vertices.clear();
  Indices.clear();
}

Mesh::Mesh(Geometry geometry, VertexArray::Usage usage)
    : _serial(NextSerial()),
      _geometry(std::move(geometry)),
      _usage(usage),
      _array(MeshVertexLayout(), sizeof(MeshVertex), usage) {
  MeasureParts();
}

// A mesh that was never pooled has a place of generation 0, which Remove ignores.
Mesh::~Mesh() { MeshPool::Shared().Remove(_place); }

void Mesh::SetGeometry(const Geometry& geometry) {
  _geometry = geometry;
  _hasChanged = true;
  MeasureParts();
}

void Mesh::Draw(int instances) {
  if (const auto range = PoolRange(instances)) return MeshPool::Shared().Draw(std::array{*range});
  // The exchange comes first so that the flag is cleared even when the array was not uploaded;
  // otherwise the next draw would upload again.
  if (std::exchange(_hasChanged, false) || !_array.IsUploaded())
    _array.Upload(_geometry.Vertices, _geometry.Indices);
  _array.Draw(0, static_cast<int>(_geometry.Indices.size()), instances);
}

std::optional<VertexArray::Range> Mesh::PoolRange(int instances) {
  if (_usage == VertexArray::Usage::Changing) return std::nullopt;
  MeshPool& pool = MeshPool::Shared();
  if (std::exchange(_hasChanged, false) || !pool.Holds(_place)) {
    // The old stretch is freed first, so the new geometry may reuse it.
    pool.Remove(_place);
    _place = pool.Add(_geometry);
  }
  return VertexArray::Range{static_cast<int>(_place.Indices.First), static_cast<int>(_place.Indices.Count),
                            instances};
}

void Mesh::MeasureParts() {
  _partBounds.clear();
  for (const MeshVertex& vertex : _geometry.Vertices) {
    const auto part = static_cast<size_t>(vertex.Part);
    // A new part starts as a point at its vertex, not at the origin, which would stretch its
    // bounds.
    if (part >= _partBounds.size()) _partBounds.resize(part + 1, {vertex.Position, vertex.Position});
    _partBounds[part].Include(vertex.Position);
  }
}

}  // namespace Engine
