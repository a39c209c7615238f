#pragma once

#include <string>
#include <string_view>

#include "platform/device.h"

namespace Brinehold {

// What a user can change without building.
struct Settings {
  // Reads a JSON object such as {"tile_url": "https://tiles.example/{z}/{x}/{y}.png"}; a key that is left
  // out keeps its default. Throws HostError, naming `fileName`, for anything else.
  static Settings Parse(std::string_view json, std::string_view fileName);

  Engine::Addresses Servers;
  // Who answers the check for a connection: "ADDRESS" or "ADDRESS:PORT", in numbers.
  std::string ConnectivityAddress = "1.1.1.1";
};

}  // namespace Brinehold
