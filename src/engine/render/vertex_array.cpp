#include "engine/render/vertex_array.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

namespace Engine {

VertexArray::VertexArray(std::vector<VertexAttribute> attributes, size_t vertexSize, Usage usage)
    : _attributes(std::move(attributes)), _vertexSize(vertexSize), _usage(usage) {}

void VertexArray::Draw(int firstIndex, int indexCount, int instances) const {
  if (!IsUploaded() || indexCount <= 0) return;
  Gpu::BindVertexArray(_array.Name());
  const auto* offset = reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t));
  glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, offset, instances);
  Gpu::CountDraw(indexCount / 3 * instances);
}

void VertexArray::UploadBytes(const void* vertices, size_t size, std::span<const uint32_t> indices) {
  if (!IsUploaded()) Create();
  const GLenum usage = _usage == Usage::Lasting ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
  Gpu::BindVertexArray(_array.Name());
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(size), vertices, usage);
  if (_usage == Usage::Changing) {
    if (std::equal(indices.begin(), indices.end(), _uploadedIndices.begin(), _uploadedIndices.end())) return;
    _uploadedIndices.assign(indices.begin(), indices.end());
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void VertexArray::Create() {
  _uploadedIndices.clear();
  Gpu::BindVertexArray(_array.Create());
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Create());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Create());
  GLuint location = 0;
  for (const VertexAttribute& attribute : _attributes) {
    const bool isByte = attribute.Stored == VertexAttribute::Type::UnitByte;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, attribute.Components, isByte ? GL_UNSIGNED_BYTE : GL_FLOAT, isByte,
                          static_cast<GLsizei>(_vertexSize), reinterpret_cast<const void*>(attribute.Offset));
    ++location;
  }
}

}  // namespace Engine
