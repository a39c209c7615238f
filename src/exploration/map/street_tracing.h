#pragma once

#include <optional>
#include <string_view>

#include "engine/render/pixels.h"

// Turns a tile of an ordinary street map into lines for the sea chart. Streets are known by their colours;
// houses, parks and lettering are left out.
namespace Brinehold::StreetTracing {

inline constexpr int TileSide = 256;  // Pixels.

// Gives nothing for a file that is damaged, or no square picture of a tile's size or a small multiple of it.
std::optional<Engine::Pixels> DecodeTile(std::string_view file);

// A grey picture, TileSide wide: how much of each pixel is street. Its edges are soft, so that the water can
// draw smooth outlines from it at any magnification.
Engine::Pixels Trace(const Engine::Pixels& tile);

}  // namespace Brinehold::StreetTracing
