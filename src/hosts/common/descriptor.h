#pragma once

#include <unistd.h>

namespace Brinehold {

// Owns an open file or socket. False when the opening failed.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (*this) close(_descriptor);
  }

  explicit operator bool() const { return _descriptor >= 0; }
  int Get() const { return _descriptor; }

 private:
  int _descriptor;
};

}  // namespace Brinehold
