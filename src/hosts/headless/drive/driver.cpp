/*
 * Launches the game on its first use, plays it in simulated steps of a sixtieth of a second, and
 * tears it down again. Waits and screenshots go through Game, which starts what is not yet
 * running, and time passes in Frame alone, which also looks through the new lines of the log. The
 * device, the troubles and the allowed errors belong to the driver and not to a launch, so they
 * carry over when the game is quit and started again.
 */
#include "hosts/headless/drive/driver.h"

#include <fstream>

#include "engine/render/pixels.h"
#include "engine/render/renderer.h"
#include "hosts/headless/drive/contrast.h"
#include "hosts/targets/failure.h"
#include "platform/file_preferences.h"
#include "shell/online/house/house_services.h"

namespace Brinehold::Drive {
namespace {

Engine::Renderer& GetRenderer() { return Engine::World::Get<Engine::Renderer>(); }

Troubles& GameTroubles() { return Engine::World::Get<HouseServices>().GetTroubles(); }

bool Contains(std::string_view line, std::string_view text) {
  return line.find(text) != std::string_view::npos;
}

}  // namespace

// The order of the fields is the order of construction: the preferences go into the device, and
// the device into the game. Destruction runs the other way, so the game goes first.
struct Driver::Launch {
  Launch(HeadlessDevice& device, const AppOptions& options)
      : Preferences(device.Files, device.Log), Device(device.Assemble(Preferences)), Game(Device, options) {}

  Engine::FilePreferences Preferences;
  Engine::Device Device;
  App Game;
};

Driver::Driver(DriverOptions options)
    : _options(std::move(options)),
      _temporaryFolder(_options.DataFolder.empty() ? std::make_unique<TemporaryFolder>() : nullptr),
      _device(_temporaryFolder ? _temporaryFolder->Path() : _options.DataFolder, _options.Seed) {
  if (_options.HasHelm) _options.App.Helm = &_helm.emplace(_device.Location, DemoTown::Centre);
}

Driver::~Driver() = default;

App& Driver::Game() {
  if (_hasEnded) Fail("the game has ended");
  if (!_launch) {
    // Set before the Frame below, which calls Game again and would otherwise launch without end.
    _launch = std::make_unique<Launch>(_device, _options.App);
    GameTroubles() = _troubles;
    if (_device.HasAllowedAds) HouseConsent::PresumeGiven(_launch->Preferences);
    GetRenderer().AboutToDraw.Subscribe(*this, [this] {
      if (!_context) _context.emplace();
    });
    Frame();  // So that the first scene has started and is laid out.
  }
  return _launch->Game;
}

void Driver::Frame() {
  App& game = Game();
  _device.Clock.Advance(FrameSeconds);
  if (_helm) _helm->Steer(_device.Input, FrameSeconds, _device.Screen.IsKeyboardUp);
  game.Frame(FrameSeconds);
  CheckLog();
}

void Driver::Wait(double seconds) {
  Game();
  // Rounded to whole frames: 0.3 seconds make 18, and less than half a frame makes none.
  for (auto frames = std::llround(seconds / FrameSeconds); frames > 0; --frames) Frame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
  Game();
  const double end = _device.Clock.SteadySeconds() + limitSeconds;
  while (!condition()) {
    if (_device.Clock.SteadySeconds() >= end) return false;
    Frame();
  }
  return true;
}

void Driver::Quit() {
  Game().Quit();
  EndLaunch();
}

void Driver::Kill() {
  Game();
  // Severed before the launch is destroyed, so that nothing the game does on its way out is
  // written. EndLaunch joins the files again for the next launch.
  _device.Files.IsSevered = true;
  EndLaunch();
}

// Only clears the way: the next call to Game does the launching.
void Driver::Restart() {
  if (!_hasEnded) Quit();
  _hasEnded = false;
}

void Driver::SetTrouble(HouseStep step, Trouble trouble) {
  _troubles.Set(step, trouble);
  if (IsRunning()) GameTroubles() = _troubles;
}

void Driver::ExpectLog(const std::string& text) {
  AllowError(text);
  auto& entries = _device.Log.Entries;
  // Blanks the line it finds and does not erase it, because CheckLog keeps its place by index.
  // Lines from before the call count too.
  const auto takeLine = [&] {
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&](const auto& each) { return Contains(each.Line, text); });
    if (entry == entries.end()) return false;
    *entry = {};
    return true;
  };
  if (!takeLine() && !WaitUntil(takeLine)) Fail("the log has no line with \"{}\"", text);
}

void Driver::SaveScreenshot(const std::filesystem::path& png) {
  Game();
  const std::string content = Engine::EncodePng(GetRenderer().Capture());

  std::error_code ignored;  // The writing reports it.
  std::filesystem::create_directories(png.parent_path(), ignored);
  if (!(std::ofstream{png, std::ios::binary} << content << std::flush)) Fail("cannot write {}", png.string());
  if (_options.MeasuresContrast) {
    std::filesystem::path report = png;
    // For town.png this is town.contrast.tsv.
    report.replace_extension(".contrast.tsv");
    if (!(std::ofstream{report} << ContrastReport(MeasureContrast(GetRenderer())) << std::flush))
      Fail("cannot write {}", report.string());
  }
  CheckLog();
}

// What the system undoes when a process ends.
void Driver::EndLaunch() {
  _launch.reset();
  _hasEnded = true;
  _device.Files.IsSevered = false;
  _device.Input.clear();
  _device.Location.Stop();
  _device.Screen.SetOrientation(Engine::Orientation::Portrait);
  _device.Screen.HideKeyboard();
  CheckLog();
}

void Driver::CheckLog() {
  while (_checkedLogLines < _device.Log.Entries.size()) {
    // The place moves on before the check, so a line that throws is not reported again by the next
    // call.
    const auto& entry = _device.Log.Entries[_checkedLogLines++];
    const auto allows = [&](const std::string& text) { return Contains(entry.Line, text); };
    if (entry.Level == Engine::LogLevel::Error &&
        std::none_of(_allowedErrors.begin(), _allowedErrors.end(), allows)) {
      Fail("an error in the log: {}", entry.Line);
    }
  }
}

}  // namespace Brinehold::Drive
