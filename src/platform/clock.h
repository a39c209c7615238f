#pragma once

#include <chrono>

namespace Engine {

using UtcTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;

class IClock {
 public:
  virtual ~IClock() = default;

  // The wall clock. The player can set it either way, so never measure a wait with it.
  virtual UtcTime UtcNow() const = 0;
  // How far the device's time zone is ahead of UTC at that moment.
  virtual std::chrono::seconds UtcOffset(UtcTime at) const = 0;
  // Seconds since some fixed moment; never goes back.
  virtual double SteadySeconds() const = 0;
};

}  // namespace Engine
