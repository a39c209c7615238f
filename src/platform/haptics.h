/*
 * Plays one of a fixed set of vibrations, where the device supports them.
 */
#pragma once

namespace Engine {

enum class HapticPreset { Selection, Success, Failure, LightImpact, MediumImpact, HeavyImpact, SoftImpact };

class IHaptics {
 public:
  virtual ~IHaptics() = default;

  virtual bool IsSupported() const = 0;
  virtual void Play(HapticPreset preset) = 0;
};

}  // namespace Engine
