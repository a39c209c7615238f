#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "app/app.h"
#include "hosts/common/helm.h"
#include "hosts/headless/headless_device.h"
#include "hosts/headless/offscreen_context.h"
#include "hosts/native/temporary_folder.h"
#include "shell/online/house/troubles.h"

namespace Brinehold::Drive {

struct DriverOptions {
  std::filesystem::path DataFolder{};  // A temporary one when empty.
  uint64_t Seed = 1;
  AppOptions App{};
  bool HasHelm = false;           // Keys and the stick move the player, as in the demo voyage.
  bool MeasuresContrast = false;  // Beside each picture, how well each of its labels stands out.
};

// The real game on the headless device, in simulated time. The game is launched when it is first needed, so
// the device can be set up before. Whatever goes wrong throws Failure, an unexpected error in the log too.
class Driver : public Engine::Tracked {
 public:
  static constexpr float FrameSeconds = 1.0f / 60;
  static constexpr double PatienceSeconds = 30;

  explicit Driver(DriverOptions options = {});
  ~Driver();

  HeadlessDevice& Device() { return _device; }
  App& Game();
  uint64_t Seed() const { return _options.Seed; }

  void Frame();
  void Wait(double seconds);
  // Returns whether the condition came true in time. A condition that holds already takes no frame.
  bool WaitUntil(const std::function<bool()>& condition, double limitSeconds = PatienceSeconds);

  void Quit();
  // Ends the game with no warning and nothing more written.
  void Kill();
  // Quits the game if it runs, and has it launched anew on the same device.
  void Restart();
  bool IsRunning() const { return _launch != nullptr; }
  bool HasEnded() const { return _hasEnded; }

  // Holds for this launch and the later ones.
  void SetTrouble(HouseStep step, Trouble trouble);

  // From now on an error in the log that contains this text is no failure.
  void AllowError(std::string text) { _allowedErrors.push_back(std::move(text)); }
  // Waits for a line of the log with this text, and uses up that line.
  void ExpectLog(const std::string& text);

  void SaveScreenshot(const std::filesystem::path& png);

  // What `note` has read, by its target.
  std::map<std::string, std::string> Notes;

 private:
  struct Launch;

  void EndLaunch();
  void CheckLog();

  DriverOptions _options;
  std::unique_ptr<TemporaryFolder> _temporaryFolder;
  HeadlessDevice _device;
  std::optional<Helm> _helm;
  std::optional<OffscreenContext> _context;  // Made for the first picture; outlives the game's textures.
  std::unique_ptr<Launch> _launch;
  bool _hasEnded = false;
  Troubles _troubles;
  std::vector<std::string> _allowedErrors;
  size_t _checkedLogLines = 0;
};

}  // namespace Brinehold::Drive
