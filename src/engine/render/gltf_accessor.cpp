/*
 * Turns the packed bytes behind a glTF accessor into vectors or indices. Elements checks the whole
 * layout once, with ReadBytes checking the range of the buffer view, so that Read can then step
 * through memory without range checks of its own. ReadVectors and ReadIndices take the numbers as
 * doubles and refuse those that they cannot use.
 */
#include "engine/render/gltf_accessor.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

namespace Engine::Gltf {
namespace {

// Copies the bytes because they may not be aligned for T. Normalized integers are divided by the
// type's largest value: as int8_t, 127 gives 1 and -128 gives -1.008, which is raised to -1.
template <class T>
double Decode(const char* bytes, bool isNormalized) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  if (!isNormalized || std::is_floating_point_v<T>) return value;
  return std::max(static_cast<double>(value) / std::numeric_limits<T>::max(), -1.0);
}

// An accessor whose every element is known to lie inside its buffer.
class Elements {
 public:
  Elements(const tinygltf::Model& file, int index) : _accessor(At(file.accessors, index, "accessor")) {
    const tinygltf::BufferView& view = At(file.bufferViews, _accessor.bufferView, "buffer view");
    const std::string_view bytes = ReadBytes(file, _accessor.bufferView);
    _componentSize = tinygltf::GetComponentSizeInBytes(_accessor.componentType);
    _width = tinygltf::GetNumComponentsInType(_accessor.type);
    _stride = _accessor.ByteStride(view);
    // ReadVectors writes each component into a Vec4, so wider elements such as matrices are
    // refused.
    if (_componentSize <= 0 || _width <= 0 || _width > Vec4::length() || _stride <= 0 ||
        _accessor.sparse.isSparse) {
      throw GltfError("accessor " + std::to_string(index) + " has a layout that is not supported");
    }

    const size_t elementSize = _componentSize * _width;
    // The min keeps the unsigned subtraction from wrapping round when the offset lies past the
    // view's end.
    const size_t room = view.byteLength - std::min(_accessor.byteOffset, view.byteLength);
    // The last element needs its own size but no full stride: with 28 bytes of room, elements of
    // 12 and a stride of 16, (28 - 12) / 16 + 1 = 2 fit. Dividing avoids a product that could
    // overflow.
    if (room < elementSize || Count() > (room - elementSize) / _stride + 1) {
      throw GltfError("accessor " + std::to_string(index) + " reaches outside its buffer");
    }
    _first = bytes.data() + _accessor.byteOffset;
  }

  size_t Count() const { return _accessor.count; }
  int Width() const { return _width; }

  double Read(size_t element, int component) const {
    const char* bytes = _first + element * _stride + component * _componentSize;
    const bool isNormalized = _accessor.normalized;
    switch (_accessor.componentType) {
      case TINYGLTF_COMPONENT_TYPE_BYTE:
        return Decode<int8_t>(bytes, isNormalized);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return Decode<uint8_t>(bytes, isNormalized);
      case TINYGLTF_COMPONENT_TYPE_SHORT:
        return Decode<int16_t>(bytes, isNormalized);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return Decode<uint16_t>(bytes, isNormalized);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return Decode<uint32_t>(bytes, isNormalized);
      case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return Decode<float>(bytes, isNormalized);
      default:
        throw GltfError("an accessor has an unknown component type");
    }
  }

 private:
  // Refers into the model, which must outlive this.
  const tinygltf::Accessor& _accessor;
  const char* _first = nullptr;
  int _componentSize = 0;
  int _width = 0;
  int _stride = 0;
};

}  // namespace

std::string_view ReadBytes(const tinygltf::Model& file, int bufferView) {
  const tinygltf::BufferView& view = At(file.bufferViews, bufferView, "buffer view");
  const std::vector<unsigned char>& buffer = At(file.buffers, view.buffer, "buffer").data;
  // Subtracting after the first test cannot wrap, while adding offset and length could.
  if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
    throw GltfError("buffer view " + std::to_string(bufferView) + " reaches outside its buffer");
  }
  // Points into the model's own buffer and holds only as long as that does.
  return {reinterpret_cast<const char*>(buffer.data()) + view.byteOffset, view.byteLength};
}

std::vector<Vec4> ReadVectors(const tinygltf::Model& file, int accessor, Vec4 padding) {
  const Elements elements(file, accessor);
  std::vector<Vec4> vectors(elements.Count(), padding);
  for (size_t i = 0; i < vectors.size(); ++i) {
    for (int component = 0; component < elements.Width(); ++component) {
      const double value = elements.Read(i, component);
      if (!std::isfinite(value)) throw GltfError("a number is not finite");
      vectors[i][component] = static_cast<float>(value);
    }
  }
  return vectors;
}

std::vector<uint32_t> ReadIndices(const tinygltf::Model& file, int accessor) {
  const Elements elements(file, accessor);
  std::vector<uint32_t> indices(elements.Count());
  for (size_t i = 0; i < indices.size(); ++i) {
    const double index = elements.Read(i, 0);
    // Written as a negation so that NaN fails as well.
    if (!(index >= 0 && index <= std::numeric_limits<uint32_t>::max()))
      throw GltfError("an index is no index");
    indices[i] = static_cast<uint32_t>(index);
  }
  return indices;
}

}  // namespace Engine::Gltf
