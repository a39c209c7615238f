#include "hosts/headless/headless_device.h"

#include "hosts/native/folders.h"

namespace Brinehold {
namespace {

// Zero for a new player. Mixed into the seed, it keeps a second run on the same folder from handing out the
// first run's ids again, while the same seed on the same saves still replays exactly.
uint64_t FingerprintOfSaves(const std::filesystem::path& dataFolder) {
  const Engine::FolderBundle saves{dataFolder / "Save"};
  uint64_t fingerprint = 0;
  for (const std::string& name : saves.List(""))
    fingerprint += std::hash<std::optional<std::string>>{}(saves.Read(name));
  return fingerprint;
}

}  // namespace

void SeverableFiles::Write(std::string_view path, std::string_view content) {
  if (!IsSevered) DiskFiles::Write(path, content);
}

void SeverableFiles::Rename(std::string_view from, std::string_view to) {
  if (!IsSevered) DiskFiles::Rename(from, to);
}

void SeverableFiles::Remove(std::string_view path) {
  if (!IsSevered) DiskFiles::Remove(path);
}

void ScriptLog::Write(Engine::LogLevel level, std::string_view line) {
  RecordedLog::Write(level, line);
  if (level >= Engine::LogLevel::Warning) _terminal.Write(level, line);
}

HeadlessDevice::HeadlessDevice(const std::filesystem::path& dataFolder, uint64_t seed)
    : Files(dataFolder), Bundle(Folders::Assets()) {
  Entropy.Seed(seed ^ FingerprintOfSaves(dataFolder));
  Location.MoveTo(DemoTown::Centre.Latitude, DemoTown::Centre.Longitude);
}

Engine::Device HeadlessDevice::Assemble(Engine::IPreferences& preferences) {
  return {Clock,        Entropy,  Files,         Bundle,  preferences, Screen,  Input,     Http,
          Reachability, Location, Notifications, Haptics, Log,         Servers, "Headless"};
}

}  // namespace Brinehold
