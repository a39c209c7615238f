#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh.h"

// The flat meshes that a Shore stamps into the water. Their uv is the nearness to land, from 1 on the
// outline to 0 where the shallows (u) and the surf (v) end. Larger land gets wider belts of both.
namespace Engine::Coastline {

// A closed line of points (x, z), in either direction.
using Outline = std::vector<Vec2>;

std::shared_ptr<Mesh> Around(const std::vector<Outline>& outlines);
std::shared_ptr<Mesh> Round(float radius);

}  // namespace Engine::Coastline
