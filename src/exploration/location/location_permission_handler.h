#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Brinehold {

// The permission to read the device's exact location.
class ILocationPermissionHandler {
 public:
  virtual ~ILocationPermissionHandler() = default;

  virtual bool HasGrantedLocationPermission() const = 0;
  // The answer comes through OnPermissionChanged.
  virtual void RequestLocationPermission() = 0;

  Engine::Event<bool> OnPermissionChanged;
};

// Asks through the device's own prompt.
class AndroidLocationPermissionHandler final : public Engine::Component, public ILocationPermissionHandler {
 public:
  bool HasGrantedLocationPermission() const override;
  void RequestLocationPermission() override;

 private:
  Engine::Routine Ask();
};

// For a platform that has no permissions.
class DummyLocationPermissionHandler final : public Engine::Component, public ILocationPermissionHandler {
 public:
  bool HasGrantedLocationPermission() const override { return true; }
  void RequestLocationPermission() override;
};

}  // namespace Brinehold
