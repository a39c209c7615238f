#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh_pool.h"
#include "engine/render/vertex_array.h"

namespace Engine {

using PackedColor = std::array<uint8_t, 4>;
PackedColor Pack(Color color);

// There is no normal: faces are shaded flat.
struct MeshVertex {
  Vec3 Position{0};
  Vec2 Uv{0};
  PackedColor Tint{255, 255, 255, 255};
  float Part = 0;  // The rigid part that carries the vertex; only models have more than one.
};

// The vertex array's inputs for a MeshVertex.
std::vector<VertexAttribute> MeshVertexLayout();

struct Geometry {
  // Returns the vertex's index.
  uint32_t Add(const MeshVertex& vertex);
  // The front is the side from which the corners run counter-clockwise.
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  void Clear();

  std::vector<MeshVertex> Vertices;
  std::vector<uint32_t> Indices;
};

// Triangles that can be drawn. Renderers that share a mesh are drawn in one call.
class Mesh {
 public:
  // A mesh whose geometry is set anew every frame is `Changing`.
  explicit Mesh(Geometry geometry = {}, VertexArray::Usage usage = VertexArray::Usage::Lasting);
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;
  ~Mesh();

  const Geometry& GetGeometry() const { return _geometry; }
  void SetGeometry(const Geometry& geometry);

  // Each part's bounds in its own space.
  const std::vector<Bounds>& PartBounds() const { return _partBounds; }
  int PartCount() const { return static_cast<int>(_partBounds.size()); }

  // Meshes in the order they were made.
  uint64_t Serial() const { return _serial; }

  // These need a current context.
  void Draw(int instances);
  // The mesh's range in the shared pool, which is sent there first if it must be, to be drawn with others
  // through MeshPool::Draw. Nothing for a changing mesh, which has a vertex array of its own.
  std::optional<VertexArray::Range> PoolRange(int instances);

 private:
  void MeasureParts();

  uint64_t _serial;
  Geometry _geometry;
  std::vector<Bounds> _partBounds;
  VertexArray::Usage _usage;
  // A changing mesh has its own vertex array, and a lasting one a place in the shared pool.
  VertexArray _array;
  MeshPool::Place _place;
  bool _hasChanged = true;
};

}  // namespace Engine
