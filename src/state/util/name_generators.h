#pragma once

#include <string>

// Random names from the lists in assets/data/names. Nothing prevents repeats.
namespace Brinehold {

namespace IslandNameGenerator {
// "Pelican Reef"; empty when there are no base names.
std::string GenerateIslandName();
}  // namespace IslandNameGenerator

namespace PiratesShipGenerator {
// "The Crimson Squid".
std::string GeneratePirateShipName();
}  // namespace PiratesShipGenerator

namespace PersonNameGenerator {
// A given name and a surname of one style. It survives TextExtensions::ToId and ToName unchanged.
std::string GeneratePersonName();
}  // namespace PersonNameGenerator

}  // namespace Brinehold
