#pragma once

#include <vector>

#include "hosts/common/disk_files.h"
#include "hosts/simulated/simulated_parts.h"
#include "hosts/web/page.h"
#include "platform/device.h"

// The parts of a device in the browser. Each is a thin front for one module of page/.
namespace Brinehold {

// Files in memory, which the page copies to IndexedDB after each change.
class WebFiles : public DiskFiles {
 public:
  WebFiles();

  void Write(std::string_view path, std::string_view content) override;
  void Rename(std::string_view from, std::string_view to) override;
  void Remove(std::string_view path) override;

 private:
  // Tells the page's storage which file or folder to copy.
  void Changed(std::string_view path);

  JsValue _storage = Page()["storage"];
};

class WebScreen : public Engine::IScreen {
 public:
  int Width() const override { return _width; }
  int Height() const override { return _height; }
  Engine::SafeInsets Insets() const override { return _insets; }
  void SetOrientation(Engine::Orientation orientation) override;
  void SetTargetFrameRate(int framesPerSecond) override { _frameRate = framesPerSecond; }
  void KeepAwake(bool awake) override;
  void ShowKeyboard(std::string_view currentText) override;
  void HideKeyboard() override;

  // Follows the window's size. Call before each frame.
  void Fit();
  void TakeInput(Engine::InputQueue& queue);
  bool IsTyping() const;
  int TargetFrameRate() const { return _frameRate; }

 private:
  JsValue _screen = Page()["screen"];
  JsValue _input = Page()["input"];
  int _width = 1, _height = 1;
  Engine::SafeInsets _insets;
  int _frameRate = 60;
};

// The browser sends its own User-Agent, names the game's page as the referrer, and keeps the tiles in its
// own cache for as long as the tile server asks.
class WebHttp : public Engine::IHttp {
 public:
  Engine::Pending<Engine::HttpResponse> Get(const Engine::HttpRequest& request) override;
  bool KeepsAnswers() const override { return true; }
};

// A page cannot send an echo, so the browser's word is taken.
class WebReachability : public Engine::IReachability {
 public:
  bool HasNetwork() const override;
  Engine::Pending<bool> Ping() override { return Engine::Finished(HasNetwork()); }
};

// The base keeps the status and the update distance; the permission and the places are the browser's.
class WebLocation : public Engine::SimulatedLocation {
 public:
  explicit WebLocation(const Engine::IClock& clock);

  Engine::Pending<Engine::PermissionAnswer> RequestPermission() override;
  void Start(float accuracyMeters, float updateDistanceMeters) override;
  void Stop() override;

  // Call before each frame.
  void Poll();

 private:
  JsValue _location = Page()["location"];
};

// A reminder waits in a timer of the page, so there is none once the page is closed.
class WebNotifications : public Engine::INotifications {
 public:
  explicit WebNotifications(const Engine::IClock& clock) : _clock(clock) {}

  // Asks for the permission at the next touch, since a browser refuses to ask before one.
  Engine::Pending<bool> Initialize(const Engine::NotificationChannel& channel) override;
  void Schedule(const Engine::LocalNotification& notification) override;
  void CancelAll() override;

 private:
  const Engine::IClock& _clock;
  JsValue _notifications = Page()["notifications"];
};

// A hit or a shot buzzes in the moment that it happens, so the page is asked once whether it can vibrate,
// and each pattern is handed over as the array that the browser takes.
class WebHaptics : public Engine::IHaptics {
 public:
  WebHaptics();

  bool IsSupported() const override { return _isSupported; }
  void Play(Engine::HapticPreset preset) override;

 private:
  JsValue _screen = Page()["screen"];
  bool _isSupported = _screen["canVibrate"].as<bool>();
  std::vector<JsValue> _patterns;  // By preset.
};

class WebLog : public Engine::ILogSink {
 public:
  void Write(Engine::LogLevel level, std::string_view line) override;
};

}  // namespace Brinehold
