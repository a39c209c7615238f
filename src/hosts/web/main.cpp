// The game in a browser. page/main.js has mounted the assets and the saves before main() runs.

#include <emscripten/html5.h>

#include "app/app.h"
#include "hosts/common/demo_town.h"
#include "hosts/common/helm.h"
#include "hosts/common/host_error.h"
#include "hosts/common/settings.h"
#include "hosts/common/system_parts.h"
#include "hosts/simulated/simulated_parts.h"
#include "hosts/web/web_parts.h"
#include "platform/file_preferences.h"
#include "platform/folder_bundle.h"

namespace Brinehold {
namespace {

constexpr char Canvas[] = "#game";

void CreateContext() {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.alpha = false;
  attributes.antialias = true;
  const auto context = emscripten_webgl_create_context(Canvas, &attributes);
  if (context <= 0) throw HostError("The browser gave no WebGL 2 context.");
  emscripten_webgl_make_context_current(context);
}

// A page that is inspected may be given a seed for all chance, so that its measurements replay the same
// islands and pirates; any other page draws on the system's randomness.
std::optional<uint64_t> PageSeed() {
  const JsValue seed = Page()["seed"];
  if (!seed.isString()) return std::nullopt;
  return std::stoull(seed.as<std::string>());
}

NetworkChoice LiveNetwork() {
  const auto settings = Settings::Parse(Page()["settings"].as<std::string>(), "settings.json");
  return {std::make_unique<WebHttp>(), std::make_unique<WebReachability>(), settings.Servers};
}

class WebHost {
 public:
  WebHost() {
    CreateContext();
    _screen.Fit();
    if (_seed) _seededEntropy.Seed(*_seed);
    if (_isDemo) _helm.emplace(_steered, DemoTown::Centre);
    _app.emplace(_device, AppOptions{.Helm = _helm ? &*_helm : nullptr});
  }

  void OnAnimationFrame(double now) {
    if (_app->IsPaused() || !IsFrameDue(now)) return;
    const auto seconds = static_cast<float>(now - _lastFrame.value_or(now));

    _screen.Fit();
    _screen.TakeInput(_input);
    if (_helm) {
      _helm->Steer(_input, seconds, _screen.IsTyping());
    } else {
      _geolocation.Poll();
    }
    _app->Frame(seconds);
    // The context is lost some time before the page is told.
    if (!emscripten_is_webgl_context_lost(emscripten_webgl_get_current_context())) _app->Draw();

    if (!std::exchange(_lastFrame, now)) Page().call<void>("started");
  }

  // A page gets no word before it is closed, so hiding it is the last moment to save.
  void OnVisibilityChanged(bool isHidden) { isHidden ? _app->Pause() : _app->Resume(); }

  void OnContextChanged() { _app->ForgetGraphics(); }

 private:
  // Leaves out the extra frames of a display that is faster than the game wants.
  bool IsFrameDue(double now) {
    const double interval = 1.0 / std::max(1, _screen.TargetFrameRate());
    if (now < _nextFrame - interval / 4) return false;
    _nextFrame = std::max(_nextFrame + interval, now);
    return true;
  }

  const bool _isDemo = Page()["isDemo"].as<bool>();
  WebLog _log;
  SystemClock _clock;
  const std::optional<uint64_t> _seed = PageSeed();
  SystemEntropy _systemEntropy;
  Engine::SeededEntropy _seededEntropy;
  WebFiles _files;
  Engine::FolderBundle _bundle{Page()["assetFolder"].as<std::string>()};
  Engine::FilePreferences _preferences{_files, _log};
  WebScreen _screen;
  Engine::InputQueue _input;
  NetworkChoice _network = _isDemo ? DemoTown::Network(_bundle) : LiveNetwork();
  WebLocation _geolocation{_clock};
  Engine::SimulatedLocation _steered{_clock};
  std::optional<Helm> _helm;
  WebNotifications _notifications{_clock};
  WebHaptics _haptics;
  Engine::Device _device{_clock,
                         _seed ? static_cast<Engine::IEntropy&>(_seededEntropy) : _systemEntropy,
                         _files,
                         _bundle,
                         _preferences,
                         _screen,
                         _input,
                         *_network.Http,
                         *_network.Reachability,
                         _isDemo ? _steered : _geolocation,
                         _notifications,
                         _haptics,
                         _log,
                         _network.Servers,
                         "Web",
                         /*HasSpeakers=*/true};
  std::optional<App> _app;

  std::optional<double> _lastFrame;
  double _nextFrame = 0;
};

// Lives as long as the page, and is never destroyed. Empty after a failure.
WebHost* host = nullptr;

// Every way into the game leads through here, so that a failure is shown and not left as a frozen picture.
template <typename Work>
void Guarded(Work work) {
  try {
    work();
  } catch (const std::exception& failure) {
    host = nullptr;
    WebLog{}.Write(Engine::LogLevel::Error, failure.what());
    Page().call<void>("stop", std::string{failure.what()});
  }
}

EM_BOOL OnAnimationFrame(double milliseconds, void*) {
  if (host) Guarded([&] { host->OnAnimationFrame(milliseconds / 1000); });
  return host != nullptr;
}

EM_BOOL OnVisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  if (host) Guarded([&] { host->OnVisibilityChanged(event->hidden); });
  return EM_FALSE;
}

EM_BOOL OnContextChanged(int, const void*, void*) {
  if (host) Guarded([&] { host->OnContextChanged(); });
  return EM_TRUE;  // Asks the browser to restore a lost context.
}

void Start() {
  Guarded([] { host = new WebHost; });
  emscripten_set_visibilitychange_callback(nullptr, false, OnVisibilityChanged);
  emscripten_set_webglcontextlost_callback(Canvas, nullptr, false, OnContextChanged);
  emscripten_set_webglcontextrestored_callback(Canvas, nullptr, false, OnContextChanged);
  emscripten_request_animation_frame_loop(OnAnimationFrame, nullptr);
}

}  // namespace
}  // namespace Brinehold

int main() { Brinehold::Start(); }
