#pragma once

#include "platform/network.h"

namespace Engine {

enum class LocationStatus { Stopped, Initializing, Running, Failed };
enum class PermissionAnswer { Granted, Denied, AskAgain };

struct LocationFix {
  float Latitude = 0, Longitude = 0;  // Degrees.
  double Timestamp = 0;               // Seconds; grows with each new fix, and is 0 before the first.
  float AccuracyMeters = 0;           // How far from the truth the place may be.
};

class ILocation {
 public:
  static constexpr float DefaultAccuracyMeters = 10;
  static constexpr float DefaultUpdateDistanceMeters = 10;

  virtual ~ILocation() = default;

  virtual bool HasPermission() const = 0;
  virtual Pending<PermissionAnswer> RequestPermission() = 0;
  virtual bool IsEnabledByUser() const = 0;

  virtual void Start(float accuracyMeters = DefaultAccuracyMeters,
                     float updateDistanceMeters = DefaultUpdateDistanceMeters) = 0;
  virtual void Stop() = 0;
  // Initializing from Start until the first fix.
  virtual LocationStatus Status() const = 0;
  virtual LocationFix LastFix() const = 0;
};

}  // namespace Engine
