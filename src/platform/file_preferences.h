#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/files.h"
#include "platform/log_sink.h"
#include "platform/preferences.h"

namespace Engine {

// Preferences in one JSON file of the data folder. It never throws: a file that cannot be read is
// set aside, and a write that fails is logged and tried again at the next flush.
class FilePreferences final : public IPreferences {
 public:
  static constexpr char FileName[] = "preferences.json";

  FilePreferences(IFiles& files, ILogSink& log);

  int32_t GetInt(std::string_view key, int32_t fallback = 0) const override;
  float GetFloat(std::string_view key, float fallback = 0) const override;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
  void SetInt(std::string_view key, int32_t value) override { Set(key, value); }
  void SetFloat(std::string_view key, float value) override { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }

  bool HasKey(std::string_view key) const override { return _values.find(key) != _values.end(); }
  void DeleteKey(std::string_view key) override;
  bool WereLost() const override { return _wereLost; }
  void Flush() override;

 private:
  using Value = std::variant<int32_t, float, std::string>;

  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, Value value);
  void Load();
  void SetFileAside();

  IFiles& _files;
  ILogSink& _log;
  std::map<std::string, Value, std::less<>> _values;
  bool _hasChanges = false;
  bool _wereLost = false;
};

}  // namespace Engine
