#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gpu.h"

namespace Engine {

// One input of a vertex shader. Its place in the list is its `layout(location = N)`.
struct VertexAttribute {
  enum class Type { Float, UnitByte };  // A UnitByte of 255 arrives as 1.0.

  int Components = 1;
  Type Stored = Type::Float;
  size_t Offset = 0;
};

// Indexed triangles in video memory. Everything but the constructor and IsUploaded needs a current context.
class VertexArray {
 public:
  enum class Usage { Lasting, Changing };

  VertexArray(std::vector<VertexAttribute> attributes, size_t vertexSize, Usage usage = Usage::Changing);

  // False at first, and again after the context was lost.
  bool IsUploaded() const { return static_cast<bool>(_array); }

  template <class Vertex>
  void Upload(const std::vector<Vertex>& vertices, std::span<const uint32_t> indices) {
    UploadBytes(vertices.data(), vertices.size() * sizeof(Vertex), indices);
  }

  // Storage for geometry that is written in pieces, with undefined contents. The array must be `Lasting`.
  void Reserve(size_t vertexBytes, size_t indexCount);
  // Larger storage of that kind that keeps what the old held, copied within video memory: nothing is sent
  // again. As Reserve if nothing is uploaded.
  void Grow(size_t vertexBytes, size_t indexCount);
  // Into the storage that Reserve made.
  void Write(size_t firstVertexByte, std::span<const std::byte> vertices, size_t firstIndex,
             std::span<const uint32_t> indices);

  struct Range {
    int FirstIndex = 0;
    int IndexCount = 0;
    int Instances = 1;
  };
  // One draw call with the program in use, counted in the frame's statistics.
  void Draw(int firstIndex, int indexCount, int instances = 1) const;
  // Ranges, each with its own instances: all in one call if there are no more than Gpu::DrawnAtOnce.
  void Draw(std::span<const Range> ranges) const;

 private:
  void UploadBytes(const void* vertices, size_t size, std::span<const uint32_t> indices);
  void Fill(unsigned target, const void* bytes, size_t size, size_t& room) const;
  void Create();

  std::vector<VertexAttribute> _attributes;
  size_t _vertexSize;
  Usage _usage;
  GpuHandle _array{GpuHandle::Kind::VertexArray};
  GpuHandle _vertices{GpuHandle::Kind::Buffer};
  GpuHandle _indices{GpuHandle::Kind::Buffer};
  // What the index buffer holds, when it changes: a list of quads mostly asks for the same indices again.
  std::vector<uint32_t> _uploadedIndices;
  // The bytes that each buffer's storage has room for.
  size_t _vertexRoom = 0;
  size_t _indexRoom = 0;
};

}  // namespace Engine
