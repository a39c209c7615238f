#pragma once

#include <optional>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/render/pixels.h"

// Turns a tile of an ordinary street map into lines for the sea chart. Streets are known by their colours;
// houses, parks and lettering are left out.
namespace Brinehold::StreetTracing {

inline constexpr int TileSide = 256;  // Pixels.

// Gives nothing for a file that is damaged, or no square picture of a tile's size or a small multiple of it.
std::optional<Engine::Pixels> DecodeTile(std::string_view file);

// Works in short steps, and with the last one sets `streets` to a grey picture, TileSide wide, of how much of
// each pixel is street. Its edges are soft, so that the water can draw smooth outlines at any magnification.
Engine::Routine Trace(Engine::Pixels tile, Engine::Pixels& streets);

}  // namespace Brinehold::StreetTracing
