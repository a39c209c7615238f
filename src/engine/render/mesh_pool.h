#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/vertex_array.h"

namespace Engine {

struct Geometry;

// The geometry of every lasting mesh, in one vertex array: drawing one mesh after another then binds
// nothing between them, which in a browser costs more than the drawing. Everything but Remove needs a
// current context.
class MeshPool {
 public:
  struct Span {
    size_t First = 0;
    size_t Count = 0;
  };
  // Where a mesh's geometry lies, in vertices and indices.
  struct Place {
    uint32_t Generation = 0;
    Span Vertices;
    Span Indices;
  };

  // The one for the current context.
  static MeshPool& Shared();

  // Copies the geometry in, growing the pool if it must.
  Place Add(const Geometry& geometry);
  // Frees the place, unless the pool let go of it already.
  void Remove(const Place& place);
  // False once the context was lost: the geometry must be added again.
  bool Holds(const Place& place) const;

  // Ranges of the places that meshes have, in one call: see VertexArray::Draw.
  void Draw(std::span<const VertexArray::Range> ranges) const { _array.Draw(ranges); }

 private:
  // The free stretches of a buffer, in order.
  class Room {
   public:
    void Reset(size_t size);
    // Free room at the end, up to that size.
    void Extend(size_t size);
    // The start of a free stretch of that length.
    std::optional<size_t> Take(size_t count);
    void Give(Span span);
    size_t Size() const { return _size; }

   private:
    std::vector<Span> _free;
    size_t _size = 0;
  };

  MeshPool();
  // With room for at least so much more than it has now.
  void Grow(size_t vertices, size_t indices);

  VertexArray _array;
  uint32_t _generation = 1;  // A place of 0 is held by no pool.
  Room _vertices;
  Room _indices;
  std::vector<uint32_t> _shifted;  // The indices of the geometry being added, counted from the pool's start.
};

}  // namespace Engine
