/*
 * Runs the game in an SDL window: it builds the parts of a device, hands them to the App and loops
 * until the player quits. Each pass queues the input, lets the helm or the receiver feed the
 * simulated location, has the app advance and draw, and sleeps out the rest of the frame. While
 * the app is paused the loop still polls, or it would miss the event that resumes it.
 */
#include "hosts/desktop/desktop_host.h"

#include <SDL.h>

#include <thread>

#include "app/app.h"
#include "hosts/common/absent_parts.h"
#include "hosts/common/demo_town.h"
#include "hosts/common/disk_files.h"
#include "hosts/common/helm.h"
#include "hosts/common/system_parts.h"
#include "hosts/desktop/sdl_input.h"
#include "hosts/desktop/window.h"
#include "hosts/native/curl_http.h"
#include "hosts/native/folders.h"
#include "hosts/native/gpsd_receiver.h"
#include "hosts/native/socket_reachability.h"
#include "hosts/native/terminal_log.h"
#include "platform/file_preferences.h"
#include "platform/folder_bundle.h"

namespace Brinehold {
namespace {

NetworkChoice ChooseNetwork(const DesktopOptions& options, const Engine::IBundle& bundle) {
  if (!options.Start && !options.GpsdAddress) return DemoTown::Network(bundle);
  return {std::make_unique<CurlHttp>(),
          std::make_unique<SocketReachability>(options.Network.ConnectivityAddress), options.Network.Servers};
}

// Owns the parts that the Device only refers to. They outlive the App, which is a local of Run.
class DesktopHost {
 public:
  explicit DesktopHost(const DesktopOptions& options)
      : _options(options), _files(options.DataFolder), _window(options.Size) {
    // Exactly one of the two comes to exist, and both are given the same _location. A receiver
    // goes before a start.
    if (options.GpsdAddress) {
      _receiver.emplace(_location, _clock, *options.GpsdAddress);
    } else {
      _helm.emplace(_location, options.Start.value_or(DemoTown::Centre));
    }
  }

  void Run() {
    Engine::Device device{_clock,
                          _entropy,
                          _files,
                          _bundle,
                          _preferences,
                          _window,
                          _input,
                          *_network.Http,
                          *_network.Reachability,
                          _location,
                          _notifications,
                          _haptics,
                          _log,
                          _network.Servers,
                          "Linux",
                          /*HasSpeakers=*/true};
    App app{device, {.HasDebugPanel = _options.HasDebugPanel, .Helm = _helm ? &*_helm : nullptr}};

    for (double last = _clock.SteadySeconds(); HandleEvents(app);) {
      const double now = _clock.SteadySeconds();
      // `last` moves on during a pause too, so the first frame after it gets the time of one pass
      // and not of the whole pause.
      const auto seconds = static_cast<float>(now - std::exchange(last, now));
      if (_receiver) _receiver->Poll();
      if (!app.IsPaused()) Frame(app, seconds);
      // The lower bound of 1 keeps a target of zero from dividing by zero. At 60 frames a second
      // the deadline is 16.7 ms after the start of this pass.
      SleepUntil(now + 1.0 / std::max(1, _window.TargetFrameRate()));
    }
    app.Quit();
  }

 private:
  void Frame(App& app, float seconds) {
    // The helm steers before app.Frame, while this frame's events are still in the queue.
    if (_helm) _helm->Steer(_input, seconds, _window.IsTyping());
    app.Frame(seconds);
    app.Draw();
    _window.Present();
  }

  // Returns false when it is time to quit; Ctrl+C in the terminal counts too.
  bool HandleEvents(App& app) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      // Events behind the quit stay unread, and Run goes straight on to app.Quit.
      if (event.type == SDL_QUIT) return false;
      if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(app, event.window.event);
      if (auto input = ToInput(event, _window)) _input.push_back(std::move(*input));
    }
    return true;
  }

  static void HandleWindowEvent(App& app, int kind) {
    if (kind == SDL_WINDOWEVENT_MINIMIZED) app.Pause();
    if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED) app.Resume();
  }

  // Holds the frame rate where the display does not. Waking early leaves the last word to one that does.
  void SleepUntil(double steadySeconds) const {
    // A late frame makes the span below negative, and sleep_for then returns at once.
    constexpr double EarlySeconds = 0.001;
    std::this_thread::sleep_for(
        std::chrono::duration<double>{steadySeconds - EarlySeconds - _clock.SteadySeconds()});
  }

  // A reference, so the options must outlive the host. The order of the fields matters as well:
  // _preferences is built from _files and _log, _network from _options and _bundle, and _location
  // from _clock, each of which has to be declared earlier.
  const DesktopOptions& _options;
  TerminalLog _log;
  SystemClock _clock;
  SystemEntropy _entropy;
  DiskFiles _files;
  Engine::FolderBundle _bundle{Folders::Assets()};
  Engine::FilePreferences _preferences{_files, _log};
  NetworkChoice _network = ChooseNetwork(_options, _bundle);
  Window _window;
  Engine::InputQueue _input;
  Engine::SimulatedLocation _location{_clock};
  std::optional<Helm> _helm;
  std::optional<GpsdReceiver> _receiver;
  NoNotifications _notifications;
  NoHaptics _haptics;
};

}  // namespace

void RunOnDesktop(const DesktopOptions& options) { DesktopHost{options}.Run(); }

}  // namespace Brinehold
