#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/gltf_reader.h"
#include "engine/render/tinygltf.h"

// Checked access to a glTF file's lists and buffers; the library itself trusts every index and length.
// Whatever is out of range throws GltfError.
namespace Engine::Gltf {

template <class T>
const T& At(const std::vector<T>& list, int index, const char* what) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) {
    throw GltfError("there is no " + std::string(what) + " " + std::to_string(index));
  }
  return list[index];
}

std::string_view ReadBytes(const tinygltf::Model& file, int bufferView);
// Components that the accessor lacks are taken from `padding`.
std::vector<Vec4> ReadVectors(const tinygltf::Model& file, int accessor, Vec4 padding = Vec4(0));
std::vector<uint32_t> ReadIndices(const tinygltf::Model& file, int accessor);

}  // namespace Engine::Gltf
