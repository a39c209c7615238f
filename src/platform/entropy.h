#pragma once

#include <cstdint>
#include <span>

namespace Engine {

// Unpredictable bytes on a real device; a seeded stream where a game must replay.
class IEntropy {
 public:
  virtual ~IEntropy() = default;
  virtual void Fill(std::span<uint8_t> bytes) = 0;
};

}  // namespace Engine
