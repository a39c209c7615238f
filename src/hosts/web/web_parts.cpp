#include "hosts/web/web_parts.h"

#include <emscripten/emscripten.h>

#include <array>

#include "hosts/common/http_status.h"

namespace Brinehold {
namespace {

using Engine::HttpResponse;
using Engine::InputEvent;
using Engine::PermissionAnswer;

// Asking for better than this switches the satellite receiver on.
constexpr float NetworkAccuracyMeters = 100;

// clang-format off
// What the program asks of the page before every frame, each in one call that looks up no name: through
// `JsValue`, each property and method is a call of its own, with its name sent as text.
EM_JS(int, HasPageNewSize, (), { return Module.page.screen.fit(); });

EM_JS(int, IsPageTyping, (), { return Module.page.input.isTyping; });

// The oldest of what the player did on the page that the program has not taken, or -1 once there is none:
// its kind, with its pointer, its place and its wheel written to `details`. Its text, which only a key and
// typed text have, is left in Module.takenText, and `hasText` says whether there is any.
EM_JS(int, TakePageInput, (float* details, int* hasText), {
  const event = Module.page.input.take();
  if (!event) return -1;
  const at = details >> 2;
  HEAPF32[at] = event.pointer;
  HEAPF32[at + 1] = event.x;
  HEAPF32[at + 2] = event.y;
  HEAPF32[at + 3] = event.wheel;
  Module.takenText = event.text;
  HEAP32[hasText >> 2] = event.text !== "";
  return event.kind;
});
// clang-format on

class Fetch : public Engine::IPending<HttpResponse> {
 public:
  explicit Fetch(const Engine::HttpRequest& request)
      : _request(Page()["network"].call<JsValue>("get", request.Url, request.TimeoutSeconds)) {}
  ~Fetch() override { _request.call<void>("cancel"); }

  std::optional<HttpResponse> Poll() override {
    if (!_request["isDone"].as<bool>()) return std::nullopt;
    if (auto error = _request["error"].as<std::string>(); !error.empty())
      return HttpResponse{.Error = error, .IsTooLarge = _request["isTooLarge"].as<bool>()};
    HttpResponse response = ResponseWith(_request["status"].as<int>(), _request["body"].as<std::string>());
    if (const double wait = _request["retryAfter"].as<double>(); wait >= 0) response.RetryAfterSeconds = wait;
    return response;
  }

 private:
  JsValue _request;
};

// Milliseconds on, off, on...
std::vector<int> PatternOf(Engine::HapticPreset preset) {
  switch (preset) {
    case Engine::HapticPreset::Selection:
      return {8};
    case Engine::HapticPreset::Success:
      return {20, 60, 40};
    case Engine::HapticPreset::Failure:
      return {40, 50, 40, 50, 70};
    case Engine::HapticPreset::LightImpact:
      return {15};
    case Engine::HapticPreset::MediumImpact:
      return {35};
    case Engine::HapticPreset::HeavyImpact:
      return {70};
    case Engine::HapticPreset::SoftImpact:
      return {12, 10, 12};
  }
  return {0};
}

}  // namespace

WebFiles::WebFiles() : DiskFiles(Page()["storage"]["folder"].as<std::string>()) {}

void WebFiles::Write(std::string_view path, std::string_view content) {
  DiskFiles::Write(path, content);
  Changed(path);
}

void WebFiles::Rename(std::string_view from, std::string_view to) {
  DiskFiles::Rename(from, to);
  Changed(from);
  Changed(to);
}

void WebFiles::Remove(std::string_view path) {
  DiskFiles::Remove(path);
  Changed(path);
}

void WebFiles::Changed(std::string_view path) { _storage.call<void>("changed", std::string{path}); }

void WebScreen::SetOrientation(Engine::Orientation orientation) {
  _screen.call<void>("setLandscape", orientation == Engine::Orientation::Landscape);
  Fit();
}

void WebScreen::KeepAwake(bool awake) { _screen.call<void>("keepAwake", awake); }

void WebScreen::ShowKeyboard(std::string_view currentText) {
  _input.call<void>("showKeyboard", std::string{currentText});
}

void WebScreen::HideKeyboard() { _input.call<void>("hideKeyboard"); }

void WebScreen::Fit() {
  if (!HasPageNewSize()) return;
  _width = _screen["width"].as<int>();
  _height = _screen["height"].as<int>();
  const JsValue insets = _screen["insets"];
  _insets = {insets["left"].as<float>(), insets["bottom"].as<float>(), insets["right"].as<float>(),
             insets["top"].as<float>()};
}

void WebScreen::TakeInput(Engine::InputQueue& queue) {
  // The pointer's number, which the page gives as a whole number, then its place and its wheel.
  std::array<float, 4> details{};
  int hasText = 0;
  for (int kind; (kind = TakePageInput(details.data(), &hasText)) >= 0;) {
    queue.push_back({static_cast<InputEvent::Kind>(kind), static_cast<int>(details[0]), details[1],
                     details[2], details[3],
                     hasText ? JsValue::module_property("takenText").as<std::string>() : ""});
  }
}

bool WebScreen::IsTyping() const { return IsPageTyping() != 0; }

Engine::Pending<HttpResponse> WebHttp::Get(const Engine::HttpRequest& request) {
  return std::make_unique<Fetch>(request);
}

bool WebReachability::HasNetwork() const { return Page()["network"]["isOnline"].as<bool>(); }

WebLocation::WebLocation(const Engine::IClock& clock) : SimulatedLocation(clock) {
  IsSwitchedOn = _location["isAvailable"].as<bool>();
  Poll();
}

Engine::Pending<PermissionAnswer> WebLocation::RequestPermission() {
  _location.call<void>("requestPermission");
  return Engine::PendingFrom<PermissionAnswer>([this]() -> std::optional<PermissionAnswer> {
    if (_location["isAsking"].as<bool>()) return std::nullopt;
    return IsPermitted ? PermissionAnswer::Granted : PermissionAnswer::Denied;
  });
}

void WebLocation::Start(float accuracyMeters, float updateDistanceMeters) {
  SimulatedLocation::Start(accuracyMeters, updateDistanceMeters);
  if (IsEnabledByUser()) _location.call<void>("start", accuracyMeters < NetworkAccuracyMeters);
}

void WebLocation::Stop() {
  _location.call<void>("stop");
  LoseSignal();  // By the next start the player may be anywhere.
  SimulatedLocation::Stop();
}

void WebLocation::Poll() {
  IsPermitted = _location["permission"].as<std::string>() == "granted";
  const auto fix = _location.call<JsValue>("takeFix");
  if (fix.isUndefined()) return;
  // The browser gives its accuracy in metres with every place.
  const JsValue accuracy = fix["accuracy"];
  MoveTo(fix["latitude"].as<double>(), fix["longitude"].as<double>(),
         accuracy.isNumber() ? std::optional{accuracy.as<float>()} : std::nullopt);
}

Engine::Pending<bool> WebNotifications::Initialize(const Engine::NotificationChannel&) {
  _notifications.call<void>("initialize");
  return Engine::Finished(_notifications["isAllowed"].as<bool>());
}

void WebNotifications::Schedule(const Engine::LocalNotification& notification) {
  using Seconds = std::chrono::duration<double>;
  const double delay = Seconds(notification.FireTime - _clock.UtcNow()).count();
  const double repeat = notification.RepeatInterval ? Seconds(*notification.RepeatInterval).count() : 0;
  _notifications.call<void>("schedule", notification.Title, notification.Text, delay, repeat);
}

void WebNotifications::CancelAll() { _notifications.call<void>("cancelAll"); }

WebHaptics::WebHaptics() {
  for (int preset = 0; preset <= static_cast<int>(Engine::HapticPreset::SoftImpact); ++preset) {
    _patterns.push_back(JsValue::array(PatternOf(static_cast<Engine::HapticPreset>(preset))));
  }
}

void WebHaptics::Play(Engine::HapticPreset preset) {
  _screen.call<void>("vibrate", _patterns.at(static_cast<size_t>(preset)));
}

void WebLog::Write(Engine::LogLevel level, std::string_view line) {
  constexpr const char* Methods[] = {"debug", "info", "warn", "error"};
  JsValue::global("console").call<void>(Methods[static_cast<int>(level)], std::string{line});
}

}  // namespace Brinehold
