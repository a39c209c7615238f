#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/render/model.h"

namespace Engine {

class GltfError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a self-contained .glb file: rigid nodes, triangles, vertex colours, base colours and pictures, node
// animations, and waterlines from a root node's `extras.shores`. Throws GltfError if the file is damaged.
Model ReadGlb(std::string_view file);

}  // namespace Engine
