#pragma once

#include <string>

#include "platform/network.h"

namespace Brinehold {

inline constexpr int HttpOk = 200;
inline constexpr int HttpNotFound = 404;

// An answer that arrived whole. Any status but 2xx makes it an error.
inline Engine::HttpResponse ResponseWith(int status, std::string body) {
  const bool succeeded = status / 100 == HttpOk / 100;
  return {status, std::move(body), succeeded ? "" : "HTTP " + std::to_string(status)};
}

}  // namespace Brinehold
