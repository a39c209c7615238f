#pragma once

#include <stdexcept>

namespace Brinehold {

// Something a host cannot go on without. The message is one line for the user that names the thing.
class HostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Brinehold
