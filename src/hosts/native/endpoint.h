/*
 * Cuts an address at its last colon into owned host and port strings.
 */
#pragma once

#include <string>
#include <string_view>

namespace Brinehold {

struct Endpoint {
  // Splits "HOST" or "HOST:PORT".
  static Endpoint Parse(std::string_view text, std::string_view defaultPort) {
    const size_t colon = text.rfind(':');
    const std::string_view port = colon == std::string_view::npos ? defaultPort : text.substr(colon + 1);
    // Without a colon the count is npos, so the host is the whole text.
    return {std::string{text.substr(0, colon)}, std::string{port}};
  }

  std::string Host, Port;
};

}  // namespace Brinehold
