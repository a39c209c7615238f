/*
 * Implements the world that tests run in, with files in memory, asset patches and a clock that
 * moves only as frames are run. RunFrames drives everything: the other run methods call it, and it
 * advances the clock and steps the world together. Restart replaces the world but keeps the
 * device, and the destructor turns errors left in the log into test failures.
 */
#include "support/test_world.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

bool IsAtOrUnder(std::string_view file, std::string_view path) {
  // The slash keeps whole names apart: "Save" covers "Save/Ship.json" but not "SaveOld".
  return file.starts_with(path) && (file.size() == path.size() || file[path.size()] == '/');
}

}  // namespace

bool MemoryFiles::Exists(std::string_view path) const {
  // Folders are not stored, so one exists only as long as a file lies under it.
  return std::any_of(Contents.begin(), Contents.end(),
                     [&](const auto& file) { return IsAtOrUnder(file.first, path); });
}

std::string MemoryFiles::Read(std::string_view path) const {
  const auto file = Contents.find(path);
  if (file == Contents.end()) throw FileError("No such file: " + std::string{path});
  return file->second;
}

void MemoryFiles::Write(std::string_view path, std::string_view content) {
  // Throws before anything changes, so a failed write keeps the old content and is not counted.
  if (IsFull) throw FileError("No space left for " + std::string{path});
  Contents[std::string{path}] = content;
  ++WriteCount;
}

void MemoryFiles::Rename(std::string_view from, std::string_view to) {
  // Read comes first: a missing file throws before anything is removed, and the content is safe in
  // a copy. Only single files can be renamed, as a folder has no entry to read.
  std::string content = Read(from);
  Remove(from);
  Contents[std::string{to}] = std::move(content);
}

void MemoryFiles::Remove(std::string_view path) {
  std::erase_if(Contents, [&](const auto& file) { return IsAtOrUnder(file.first, path); });
}

std::vector<std::string> MemoryFiles::List(std::string_view folder) const {
  std::vector<std::string> names;
  for (const auto& [path, content] : Contents) {
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path is the name and
    // its folder is "". Files in deeper folders are not listed.
    const size_t nameStart = path.rfind('/') + 1;
    if (path.substr(0, nameStart > 0 ? nameStart - 1 : 0) == folder) names.push_back(path.substr(nameStart));
  }
  return names;
}

PatchedBundle::PatchedBundle() : FolderBundle(BRINEHOLD_ASSET_DIR) {}

std::optional<std::string> PatchedBundle::Read(std::string_view path) const {
  const auto patch = Patches.find(path);
  return patch == Patches.end() ? FolderBundle::Read(path) : patch->second;
}

TestWorld::TestWorld() = default;

TestWorld::~TestWorld() {
  // The rest of a derived fixture is gone already, so its handlers must not run during the teardown.
  EndLife();
  // Ends the world before the log is read, so that errors from the teardown count too.
  _world.reset();
  for (const auto& entry : Logged.Entries) {
    if (entry.Level == LogLevel::Error) ADD_FAILURE() << "Unexpected error in the log: " << entry.Line;
  }
}

void TestWorld::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    // The clock moves first, so the step already sees the new time.
    Clock.Advance(FrameSeconds);
    _world->Step(FrameSeconds);
  }
}

void TestWorld::RunSeconds(double seconds) {
  // Rounds to the nearest frame, so less than half a frame runs nothing.
  RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool TestWorld::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
  const double end = Clock.SteadySeconds() + limitSeconds;
  while (!condition()) {
    // Checked after the condition, so a condition met on the last frame still counts, and one that
    // holds at the start runs no frame.
    if (Clock.SteadySeconds() >= end) return false;
    RunFrames();
  }
  return true;
}

void TestWorld::Restart() {
  _world->Quit();
  // The old world must be gone before the new one is made, so that two never exist at once.
  _world.reset();
  _world = std::make_unique<World>(_device);
}

}  // namespace Engine
