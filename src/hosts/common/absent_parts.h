/*
 * Implements the haptics and notification interfaces with calls that do nothing, so callers can
 * use them without asking whether the device has them.
 */
#pragma once

#include "hosts/simulated/simulated_parts.h"

// For a device that lacks the thing.
namespace Brinehold {

class NoHaptics : public Engine::IHaptics {
 public:
  bool IsSupported() const override { return false; }
  void Play(Engine::HapticPreset) override {}
};

class NoNotifications : public Engine::INotifications {
 public:
  // The refusal is ready at once, so nobody waits for it.
  Engine::Pending<bool> Initialize(const Engine::NotificationChannel&) override {
    return Engine::Finished(false);
  }
  void Schedule(const Engine::LocalNotification&) override {}
  void CancelAll() override {}
};

}  // namespace Brinehold
