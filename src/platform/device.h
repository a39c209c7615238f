#pragma once

#include <string>

#include "platform/clock.h"
#include "platform/entropy.h"
#include "platform/files.h"
#include "platform/haptics.h"
#include "platform/input_queue.h"
#include "platform/location.h"
#include "platform/log_sink.h"
#include "platform/network.h"
#include "platform/notifications.h"
#include "platform/preferences.h"
#include "platform/screen.h"

namespace Engine {

class IOnlineServices;

// How the game is known to the ad mediation.
struct AdIdentifiers {
  std::string AppKey = "b41ce401d";
  std::string InterstitialAdUnitId = "houseinterstit01";
  std::string RewardedAdUnitId = "houserewarded001";
};

// Where the services on the network are found. A player can change each without building.
struct Addresses {
  std::string PointsOfInterest = "https://overpass-api.de/api/interpreter";
  std::string Tiles = "https://tile.openstreetmap.org/{z}/{x}/{y}.png";
  std::string RemoteConfig{};  // None by default.
  AdIdentifiers AdIds{};
};

// Everything that the game takes from outside. The host owns the parts, which outlive the world.
struct Device {
  IClock& Clock;
  IEntropy& Entropy;
  IFiles& Files;
  IBundle& Bundle;
  IPreferences& Preferences;
  IScreen& Screen;
  InputQueue& Input;
  IHttp& Http;
  IReachability& Reachability;
  ILocation& Location;
  INotifications& Notifications;
  IHaptics& Haptics;
  ILogSink& Log;

  Addresses Servers{};
  std::string PlatformName{};
  bool HasSpeakers = false;           // Without them, sound is kept track of but never mixed.
  IOnlineServices* Online = nullptr;  // Without them, the game runs its own.
};

// The device of the world that is running.
Device& CurrentDevice();

}  // namespace Engine
