/*
 * Keeps all preferences in a map in memory, filled once by the constructor. Setters and deletions
 * only change the map and mark it; Flush writes the whole of it out.
 */
#include "platform/file_preferences.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <utility>

namespace Engine {

FilePreferences::FilePreferences(IFiles& files, ILogSink& log) : _files(files), _log(log) {
  try {
    if (_files.Exists(FileName)) Load();
  } catch (const std::exception& error) {
    _log.Write(LogLevel::Error, fmt::format("Could not read {}: {}", FileName, error.what()));
    _values.clear();
    _wereLost = true;
    // Moves the file away, so that the next flush doesn't write over it.
    SetFileAside();
  }
}

// A value stored as another type counts as missing: an integer asked for as a float gives the
// fallback.
template <class T>
T FilePreferences::Get(std::string_view key, T fallback) const {
  const auto entry = _values.find(key);
  const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

int32_t FilePreferences::GetInt(std::string_view key, int32_t fallback) const { return Get(key, fallback); }

float FilePreferences::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }

std::string FilePreferences::GetString(std::string_view key, std::string_view fallback) const {
  return Get(key, std::string(fallback));
}

void FilePreferences::Set(std::string_view key, Value value) {
  // `value` is passed as a copy, since it is still needed for the comparison. Setting an equal
  // value leaves nothing to flush, but 1 and 1.0f differ, being different alternatives.
  const auto [entry, isNew] = _values.try_emplace(std::string(key), value);
  if (!isNew && entry->second == value) return;
  entry->second = std::move(value);
  _hasChanges = true;
}

void FilePreferences::DeleteKey(std::string_view key) {
  if (_values.erase(std::string(key)) > 0) _hasChanges = true;
}

void FilePreferences::Flush() {
  if (!_hasChanges) return;
  auto json = nlohmann::json::object();
  for (const auto& [key, value] : _values) {
    json[key] = std::visit([](const auto& plain) { return nlohmann::json(plain); }, value);
  }
  try {
    // Invalid UTF-8 is replaced, because the strict handler would throw an error that isn't a
    // FileError and so would escape.
    _files.Write(FileName,
                 json.dump(2, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace));
    _hasChanges = false;
  } catch (const FileError& error) {
    _log.Write(LogLevel::Error, fmt::format("Could not write {}: {}", FileName, error.what()));
  }
}

// A float is always written with a point or an exponent, which tells it from an integer.
void FilePreferences::Load() {
  // Text that doesn't parse, or whose root is no object, throws here and is dealt with in the
  // constructor. Booleans, nulls and nested values are skipped.
  const auto json = nlohmann::json::parse(_files.Read(FileName));
  for (const auto& [key, value] : json.get_ref<const nlohmann::json::object_t&>()) {
    if (value.is_number_integer()) {
      _values[key] = value.get<int32_t>();
    } else if (value.is_number_float()) {
      _values[key] = value.get<float>();
    } else if (value.is_string()) {
      _values[key] = value.get<std::string>();
    }
  }
}

void FilePreferences::SetFileAside() {
  try {
    _files.Rename(FileName, fmt::format("{}.unreadable", FileName));
  } catch (const FileError& error) {
    _log.Write(LogLevel::Error, fmt::format("Could not set {} aside: {}", FileName, error.what()));
  }
}

}  // namespace Engine
