#pragma once

#include "platform/clock.h"
#include "platform/entropy.h"

// The parts of a real device that the C library provides alike on the desktop and in the browser.
namespace Brinehold {

class SystemClock : public Engine::IClock {
 public:
  Engine::UtcTime UtcNow() const override;
  std::chrono::seconds UtcOffset(Engine::UtcTime at) const override;
  double SteadySeconds() const override;
};

class SystemEntropy : public Engine::IEntropy {
 public:
  void Fill(std::span<uint8_t> bytes) override;
};

}  // namespace Brinehold
