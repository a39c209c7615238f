#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace Brinehold::Drive {

// A command that could not be read or carried out, or a check that did not hold.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <typename... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> reason, Args&&... args) {
  throw Failure(fmt::format(reason, std::forward<Args>(args)...));
}

}  // namespace Brinehold::Drive
