#pragma once

#include <map>
#include <memory>
#include <variant>

#include "engine/scene/world.h"
#include "hosts/simulated/simulated_parts.h"
#include "platform/folder_bundle.h"

namespace Engine {

class MemoryFiles : public IFiles {
 public:
  bool Exists(std::string_view path) const override;
  std::string Read(std::string_view path) const override;
  void Write(std::string_view path, std::string_view content) override;
  void Rename(std::string_view from, std::string_view to) override;
  void Remove(std::string_view path) override;
  std::vector<std::string> List(std::string_view folder) const override;

  std::map<std::string, std::string, std::less<>> Contents;
  int WriteCount = 0;
  bool IsFull = false;  // Every write fails.
};

// The baked assets, with some replaced or (by an empty entry) taken away.
class PatchedBundle : public FolderBundle {
 public:
  PatchedBundle();
  std::optional<std::string> Read(std::string_view path) const override;

  std::map<std::string, std::optional<std::string>, std::less<>> Patches;
};

class MemoryPreferences : public IPreferences {
 public:
  int32_t GetInt(std::string_view key, int32_t fallback = 0) const override { return Get(key, fallback); }
  float GetFloat(std::string_view key, float fallback = 0) const override { return Get(key, fallback); }
  std::string GetString(std::string_view key, std::string_view fallback = {}) const override {
    return Get(key, std::string{fallback});
  }
  void SetInt(std::string_view key, int32_t value) override { _values[std::string{key}] = value; }
  void SetFloat(std::string_view key, float value) override { _values[std::string{key}] = value; }
  void SetString(std::string_view key, std::string_view value) override {
    _values[std::string{key}] = std::string{value};
  }
  bool HasKey(std::string_view key) const override { return _values.contains(key); }
  void DeleteKey(std::string_view key) override { _values.erase(std::string{key}); }
  bool WereLost() const override { return HaveBeenLost; }
  void Flush() override { ++FlushCount; }

  int FlushCount = 0;
  bool HaveBeenLost = false;

 private:
  template <typename T>
  T Get(std::string_view key, T fallback) const {
    const auto entry = _values.find(key);
    const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
  }

  std::map<std::string, std::variant<int32_t, float, std::string>, std::less<>> _values;
};

// A world on a device in memory. Make one in a test, or derive the fixture from it. An error in the log
// that the test has not taken with Logged.Take fails the test.
class TestWorld : public Tracked {
 public:
  static constexpr float FrameSeconds = 1.0f / 60;

  TestWorld();
  ~TestWorld();

  void RunFrames(int count = 1);
  void RunSeconds(double seconds);
  // Returns whether the condition came true in time.
  bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 30);
  // Quits, and begins an empty world on the same device.
  void Restart();

  SimulatedClock Clock;
  SeededEntropy Entropy;
  MemoryFiles Files;
  PatchedBundle Bundle;
  MemoryPreferences Preferences;
  SimulatedScreen Screen;
  InputQueue Inputs;
  SimulatedHttp Http;
  SimulatedReachability Reachability;
  SimulatedLocation Location{Clock};
  RecordedNotifications Notifications;
  RecordedHaptics Haptics;
  RecordedLog Logged;

 private:
  Device _device{Clock, Entropy,      Files,    Bundle,        Preferences, Screen, Inputs,
                 Http,  Reachability, Location, Notifications, Haptics,     Logged};
  std::unique_ptr<World> _world = std::make_unique<World>(_device);
};

}  // namespace Engine
