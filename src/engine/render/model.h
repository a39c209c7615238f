#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine {

// What a glTF file holds, in the engine's space. Every instance of the model shares it.
struct Model {
  static constexpr int NoParent = -1;

  struct Node {
    std::string Name;
    int Parent = NoParent;  // Always comes before its children.
    Vec3 Position{0};
    Quat Rotation = NoRotation;
    Vec3 Scale{1};
  };

  struct Part {
    int NodeIndex = 0;
    std::shared_ptr<Material> Look;
  };

  // All the parts that can be drawn in one call. Most models have a single surface.
  struct Surface {
    std::shared_ptr<Mesh> Shape;
    std::vector<Part> Parts;
  };

  std::vector<Node> Nodes;
  std::vector<Surface> Surfaces;
  std::vector<AnimationClip> Clips;
  std::shared_ptr<Mesh> Coast;  // See Coastline; null for what does not stand in water.
};

}  // namespace Engine
