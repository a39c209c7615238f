#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace Brinehold::HelperExtensions {

// A new random GUID: 36 characters with hyphens, or its 32 hexadecimal digits alone.
std::string GenerateDefaultGuid();
std::string GenerateOnlyDigitsGuid();

std::string GenerateUsername(std::string_view guid, std::string_view baseName = "Player");

// "#RRGGBBAA", for save files and for rich text.
std::string ToHtmlStringRGBA(Engine::Color color);
inline std::string ConvertToHexColorString(Engine::Color color) { return ToHtmlStringRGBA(color); }

// Reads "#RRGGBBAA" and "#RRGGBB".
Engine::Color ToColor(std::string_view htmlColorString, Engine::Color defaultValue);

}  // namespace Brinehold::HelperExtensions
