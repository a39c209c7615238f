#pragma once

#include <functional>
#include <map>
#include <random>

#include "hosts/simulated/fix_filter.h"
#include "platform/device.h"

// The parts of a device that does only what a script or a test tells it to.
namespace Engine {

class SimulatedClock : public IClock {
 public:
  UtcTime UtcNow() const override { return Wall; }
  std::chrono::seconds UtcOffset(UtcTime) const override { return Offset; }
  double SteadySeconds() const override { return _steady; }

  // Lets time pass. To set the wall clock alone, change Wall.
  void Advance(double seconds);

  UtcTime Wall{std::chrono::seconds{1'780'315'200}};  // 2026-06-01T12:00:00
  std::chrono::seconds Offset{0};

 private:
  double _steady = 0;
};

class SeededEntropy : public IEntropy {
 public:
  void Seed(uint64_t seed) { _generator.seed(seed); }
  void Fill(std::span<uint8_t> bytes) override;

 private:
  std::mt19937_64 _generator{1};
};

class SimulatedScreen : public IScreen {
 public:
  int Width() const override { return Turned == Orientation::Portrait ? PortraitWidth : PortraitHeight; }
  int Height() const override { return Turned == Orientation::Portrait ? PortraitHeight : PortraitWidth; }
  SafeInsets Insets() const override { return Notch; }
  void SetOrientation(Orientation orientation) override { Turned = orientation; }
  void SetTargetFrameRate(int framesPerSecond) override { FrameRate = framesPerSecond; }
  void KeepAwake(bool awake) override { IsKeptAwake = awake; }
  void ShowKeyboard(std::string_view) override { IsKeyboardUp = true; }
  void HideKeyboard() override { IsKeyboardUp = false; }

  int PortraitWidth = 540, PortraitHeight = 1170;
  SafeInsets Notch;
  Orientation Turned = Orientation::Portrait;
  int FrameRate = 0;
  bool IsKeptAwake = false;
  bool IsKeyboardUp = false;
};

class SimulatedHttp : public IHttp {
 public:
  Pending<HttpResponse> Get(const HttpRequest& request) override;

  // Asked at each poll; giving nothing keeps the request waiting. Without it, every request fails.
  std::function<std::optional<HttpResponse>(const HttpRequest&)> Server;
  std::vector<HttpRequest> Requests;
};

class SimulatedReachability : public IReachability {
 public:
  bool HasNetwork() const override { return IsOnline; }
  Pending<bool> Ping() override;

  bool IsOnline = true;
  bool LosesEchoes = false;
};

// A receiver that is where it was last put.
class SimulatedLocation : public ILocation {
 public:
  explicit SimulatedLocation(const IClock& clock) : _clock(clock) {}

  bool HasPermission() const override { return IsPermitted; }
  Pending<PermissionAnswer> RequestPermission() override;
  bool IsEnabledByUser() const override { return IsSwitchedOn && IsPermitted; }
  void Start(float accuracyMeters, float updateDistanceMeters) override;
  void Stop() override { _status = LocationStatus::Stopped; }
  LocationStatus Status() const override { return _status; }
  LocationFix LastFix() const override { return _fix; }

  // Becomes a fix while the service is on, if it tells more than the last one (see FixFilter). Without an
  // accuracy the place is as accurate as the service was asked for.
  void MoveTo(double latitude, double longitude, std::optional<float> accuracyMeters = std::nullopt);
  // No fix comes until the next MoveTo.
  void LoseSignal() { _place.reset(); }

  bool IsPermitted = true;
  bool IsSwitchedOn = true;

 private:
  void Report();

  struct Place {
    float Latitude, Longitude;
    std::optional<float> AccuracyMeters;
  };

  const IClock& _clock;
  std::optional<Place> _place;
  LocationFix _fix;
  LocationStatus _status = LocationStatus::Stopped;
  float _accuracyMeters = DefaultAccuracyMeters;
  FixFilter _filter;
};

class RecordedNotifications : public INotifications {
 public:
  Pending<bool> Initialize(const NotificationChannel& channel) override;
  void Schedule(const LocalNotification& notification) override { Scheduled.push_back(notification); }
  void CancelAll() override { Scheduled.clear(); }

  std::optional<NotificationChannel> Channel;
  std::vector<LocalNotification> Scheduled;
};

class RecordedHaptics : public IHaptics {
 public:
  bool IsSupported() const override { return true; }
  void Play(HapticPreset preset) override { Played.push_back(preset); }

  std::vector<HapticPreset> Played;
};

class RecordedLog : public ILogSink {
 public:
  struct Entry {
    LogLevel Level;
    std::string Line;
  };

  void Write(LogLevel level, std::string_view line) override {
    Entries.push_back({level, std::string{line}});
  }
  // Removes the entries that contain the text, and says how many there were.
  int Take(std::string_view text);

  std::vector<Entry> Entries;
};

}  // namespace Engine
