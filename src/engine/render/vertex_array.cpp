/*
 * Owns a vertex array with its vertex and index buffers, and draws triangles from them. There are
 * two ways to fill it: UploadBytes replaces the whole content, with storage handled by Fill, while
 * Reserve or Grow sets the room and Write then fills parts of it. Either way Create makes the GL
 * objects and describes the attributes, and it resets what is remembered about the old buffers.
 * The Draw methods only read, and skip an array that has not been uploaded.
 */
#include "engine/render/vertex_array.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <utility>

#ifdef __EMSCRIPTEN__
// The page's WEBGL_multi_draw, which the GL headers leave out.
extern "C" void glMultiDrawElementsInstancedWEBGL(GLenum mode, const GLsizei* counts, GLenum type,
                                                  const void* const* offsets, const GLsizei* instanceCounts,
                                                  GLsizei drawCount);
#endif

namespace Engine {
namespace {

// While an index buffer is bound, GL takes this pointer as an offset in bytes: index 6 becomes 24.
const void* IndexOffset(int firstIndex) {
  return reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t));
}

}  // namespace

VertexArray::VertexArray(std::vector<VertexAttribute> attributes, size_t vertexSize, Usage usage)
    : _attributes(std::move(attributes)), _vertexSize(vertexSize), _usage(usage) {}

void VertexArray::Draw(int firstIndex, int indexCount, int instances) const {
  if (!IsUploaded() || indexCount <= 0) return;
  Gpu::BindVertexArray(_array.Name());
  glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, IndexOffset(firstIndex), instances);
  // Three indices make a triangle, so 36 indices drawn 5 times count as 60.
  Gpu::CountDraw(indexCount / 3 * instances);
}

void VertexArray::Draw(std::span<const Range> ranges) const {
#ifdef __EMSCRIPTEN__
  // A single range goes the plain way below. The order of the ranges matters here, as a range's
  // place in the list is the gl_DrawID that the vertex shader sees.
  if (ranges.size() > 1 && IsUploaded()) {
    std::array<GLsizei, Gpu::MostDrawnAtOnce> counts;
    std::array<const void*, Gpu::MostDrawnAtOnce> offsets;
    std::array<GLsizei, Gpu::MostDrawnAtOnce> instances;
    int triangles = 0;
    for (size_t index = 0; index < ranges.size(); ++index) {
      const Range& range = ranges[index];
      // The arrays have a fixed size, so a caller may pass at most Gpu::MostDrawnAtOnce ranges;
      // at() stops a longer list from writing past the end.
      counts.at(index) = range.IndexCount;
      offsets.at(index) = IndexOffset(range.FirstIndex);
      instances.at(index) = range.Instances;
      triangles += range.IndexCount / 3 * range.Instances;
    }
    Gpu::BindVertexArray(_array.Name());
    glMultiDrawElementsInstancedWEBGL(GL_TRIANGLES, counts.data(), GL_UNSIGNED_INT, offsets.data(),
                                      instances.data(), static_cast<GLsizei>(ranges.size()));
    return Gpu::CountDraw(triangles);
  }
#endif
  // Where Gpu::DrawnAtOnce is 1, as natively, a caller gives one range at a time.
  for (const Range& range : ranges) Draw(range.FirstIndex, range.IndexCount, range.Instances);
}

void VertexArray::UploadBytes(const void* vertices, size_t size, std::span<const uint32_t> indices) {
  if (!IsUploaded()) Create();
  Gpu::BindVertexArray(_array.Name());
  // The vertex array remembers its index buffer but not what is bound to GL_ARRAY_BUFFER, so only
  // the vertex buffer has to be bound by hand.
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
  Fill(GL_ARRAY_BUFFER, vertices, size, _vertexRoom);
  if (_usage == Usage::Changing) {
    // Changing geometry often keeps its indices while its vertices move, so a copy is compared and
    // an equal set is not sent again. Lasting arrays keep no copy.
    if (std::equal(indices.begin(), indices.end(), _uploadedIndices.begin(), _uploadedIndices.end())) return;
    _uploadedIndices.assign(indices.begin(), indices.end());
  }
  Fill(GL_ELEMENT_ARRAY_BUFFER, indices.data(), indices.size_bytes(), _indexRoom);
}

// Makes new, unfilled buffers and drops whatever was there. Create leaves both of them bound,
// which is why the storage calls need no binding of their own.
void VertexArray::Reserve(size_t vertexBytes, size_t indexCount) {
  Create();
  _vertexRoom = vertexBytes;
  _indexRoom = indexCount * sizeof(uint32_t);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertexRoom), nullptr, GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indexRoom), nullptr, GL_STATIC_DRAW);
}

// The old buffers are deleted only at the start of the next frame, so they can still be read from here.
void VertexArray::Grow(size_t vertexBytes, size_t indexCount) {
  if (!IsUploaded()) return Reserve(vertexBytes, indexCount);
  // The names have to be read before Reserve, which puts new buffers into the same handles.
  const GLuint oldVertices = _vertices.Name();
  const GLuint oldIndices = _indices.Name();
  // Copies no more than both buffers can hold, so a smaller size cuts off the end instead of
  // failing.
  const size_t keptVertexBytes = std::min(_vertexRoom, vertexBytes);
  const size_t keptIndexBytes = std::min(_indexRoom, indexCount * sizeof(uint32_t));
  Reserve(vertexBytes, indexCount);
  // The old buffers are bound to the copy target, which leaves the new array's own index buffer in
  // place.
  glBindBuffer(GL_COPY_READ_BUFFER, oldVertices);
  glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_ARRAY_BUFFER, 0, 0, static_cast<GLsizeiptr>(keptVertexBytes));
  glBindBuffer(GL_COPY_READ_BUFFER, oldIndices);
  glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_ELEMENT_ARRAY_BUFFER, 0, 0,
                      static_cast<GLsizeiptr>(keptIndexBytes));
  glBindBuffer(GL_COPY_READ_BUFFER, 0);
}

// Overwrites part of the buffers. The vertex position is in bytes but the index position is in
// indices, so a firstIndex of 10 starts at byte 40. Both parts must fit in the room already
// reserved, since nothing grows here. Either span may be empty and is then left out.
void VertexArray::Write(size_t firstVertexByte, std::span<const std::byte> vertices, size_t firstIndex,
                        std::span<const uint32_t> indices) {
  Gpu::BindVertexArray(_array.Name());
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
  if (!vertices.empty()) {
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(firstVertexByte),
                    static_cast<GLsizeiptr>(vertices.size()), vertices.data());
  }
  if (!indices.empty()) {
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLintptr>(firstIndex * sizeof(uint32_t)),
                    static_cast<GLsizeiptr>(indices.size_bytes()), indices.data());
  }
}

// Making a buffer's storage anew costs far more in a browser than writing into it, so a changing buffer
// keeps its storage and only grows, with room to spare. A lasting one is made once, to its size.
void VertexArray::Fill(unsigned target, const void* bytes, size_t size, size_t& room) const {
  if (_usage == Usage::Lasting) {
    glBufferData(target, static_cast<GLsizeiptr>(size), bytes, GL_STATIC_DRAW);
    room = size;
    return;
  }
  // Half as much again is set aside: 1000 bytes make room for 1500, so 1400 fit later with no new
  // storage, and 1600 raise it to 2400. The new storage starts without content, which does no harm
  // because the whole content is written next.
  if (size > room) {
    room = size + size / 2;
    glBufferData(target, static_cast<GLsizeiptr>(room), nullptr, GL_DYNAMIC_DRAW);
  }
  if (size > 0) glBufferSubData(target, 0, static_cast<GLsizeiptr>(size), bytes);
}

void VertexArray::Create() {
  // The new buffers are empty. With the old copy of the indices, UploadBytes could find them
  // unchanged and leave the index buffer unfilled; with the old room, Fill could write into
  // storage that does not exist.
  _uploadedIndices.clear();
  _vertexRoom = 0;
  _indexRoom = 0;
  Gpu::BindVertexArray(_array.Create());
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Create());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Create());
  // Locations follow the order of the attributes, starting from 0, so the vertex shader has to
  // number its inputs the same way.
  GLuint location = 0;
  for (const VertexAttribute& attribute : _attributes) {
    const bool isByte = attribute.Stored == VertexAttribute::Type::UnitByte;
    glEnableVertexAttribArray(location);
    // This call records the buffer now bound to GL_ARRAY_BUFFER, so the vertex buffer must be
    // bound before the loop. Bytes are normalized, so 255 reaches the shader as 1.0, while floats
    // pass unchanged.
    glVertexAttribPointer(location, attribute.Components, isByte ? GL_UNSIGNED_BYTE : GL_FLOAT, isByte,
                          static_cast<GLsizei>(_vertexSize), reinterpret_cast<const void*>(attribute.Offset));
    ++location;
  }
}

}  // namespace Engine
