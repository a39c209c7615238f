#pragma once

#include <filesystem>

#include "hosts/common/disk_files.h"
#include "hosts/headless/script_http.h"
#include "hosts/native/terminal_log.h"
#include "hosts/simulated/simulated_parts.h"
#include "platform/folder_bundle.h"

namespace Brinehold {

// Real files that can be cut off from the game, as they are from a process that has been killed.
class SeverableFiles : public DiskFiles {
 public:
  using DiskFiles::DiskFiles;

  void Write(std::string_view path, std::string_view content) override;
  void Rename(std::string_view from, std::string_view to) override;
  void Remove(std::string_view path) override;

  bool IsSevered = false;
};

// Keeps every line for the script's checks, and prints the warnings and errors.
class ScriptLog : public Engine::RecordedLog {
 public:
  void Write(Engine::LogLevel level, std::string_view line) override;

 private:
  TerminalLog _terminal;
};

// A phone for scripts: its files are real, and all else does as it is told. It outlasts the game's launches.
struct HeadlessDevice {
  // Stands in the demo town, online, with the permission granted.
  HeadlessDevice(const std::filesystem::path& dataFolder, uint64_t seed);

  // Preferences are read at a launch and may be lost by a kill, so each launch brings its own.
  Engine::Device Assemble(Engine::IPreferences& preferences);

  Engine::SimulatedClock Clock;
  Engine::SeededEntropy Entropy;
  SeverableFiles Files;
  Engine::FolderBundle Bundle;
  Engine::SimulatedScreen Screen;
  Engine::InputQueue Input;
  Engine::SimulatedReachability Reachability;
  ScriptHttp Http{Bundle, Clock, Reachability};
  Engine::SimulatedLocation Location{Clock};
  Engine::RecordedNotifications Notifications;
  Engine::RecordedHaptics Haptics;
  ScriptLog Log;
  Engine::Addresses Servers = DemoTown::Servers();
  bool HasAllowedAds = true;  // Spares a new player the consent form.
};

}  // namespace Brinehold
