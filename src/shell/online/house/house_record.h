#pragma once

#include "engine/core/log.h"
#include "platform/device.h"
#include "state/save/record_json.h"

// The small JSON files in which the house services remember things between launches.
namespace Brinehold::HouseRecord {

// An empty record when there is none that can be read.
template <typename Record>
Record Load(std::string_view path) {
  const Engine::IFiles& files = Engine::CurrentDevice().Files;
  try {
    if (files.Exists(path)) return FromJson<Record>(files.Read(path)).value_or(Record{});
  } catch (const std::exception& error) {
    Engine::Log::Warning("Could not read {path}: {message}", path, error.what());
  }
  return {};
}

// Returns whether it was written.
template <typename Record>
bool Store(std::string_view path, const Record& record) {
  try {
    Engine::CurrentDevice().Files.Write(path, ToJson(record));
    return true;
  } catch (const Engine::FileError& error) {
    Engine::Log::Warning("Could not write {path}: {message}", path, error.what());
    return false;
  }
}

}  // namespace Brinehold::HouseRecord
