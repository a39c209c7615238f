/*
 * Turns typed saves and loads into the int, float and string calls of the device's preference
 * store. The branch is picked at compile time, and Save and Load have to stay mirror images,
 * because a value reads back correctly only in the form in which it was written. Nothing is cached
 * here, so a load asks the store again each time.
 */
#include "state/save/stowkey_save_manager.h"

#include "platform/device.h"
#include "state/util/helper_extensions.h"

namespace Brinehold::StowkeySaveManager {
namespace {

// The store has no 64-bit integers, so one is kept as two halves.
constexpr char LowSuffix[] = "_lowBits";
constexpr char HighSuffix[] = "_highBits";
constexpr int HalfBits = 32;

Engine::IPreferences& Store() { return Engine::CurrentDevice().Preferences; }

}  // namespace

template <Storable T>
void Save(const std::string& key, const T& value) {
  if (key.empty()) return;
  if constexpr (std::is_same_v<T, int64_t>) {
    Store().SetInt(key + LowSuffix, static_cast<int32_t>(value));
    // The shift keeps the sign in the upper half: -2 is stored as low -2 and high -1.
    Store().SetInt(key + HighSuffix, static_cast<int32_t>(value >> HalfBits));
  } else if constexpr (std::is_same_v<T, float>) {
    Store().SetFloat(key, value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    Store().SetString(key, value);
  } else if constexpr (std::is_same_v<T, Engine::Color>) {
    Store().SetString(key, HelperExtensions::ToHtmlStringRGBA(value));
  } else {
    Store().SetInt(key, value);
  }
  Store().Flush();
}

template <Storable T>
T Load(const std::string& key, const T& defaultValue) {
  // Tested ahead of the shared empty-key branch, because a color answers an empty key with Clear
  // and not with T().
  if constexpr (std::is_same_v<T, Engine::Color>) {
    return key.empty() ? Engine::Colors::Clear
                       : HelperExtensions::ToColor(Store().GetString(key), defaultValue);
  } else if (key.empty()) {
    return T();
  } else if constexpr (std::is_same_v<T, int64_t>) {
    // Read as unsigned, so that a low half with its top bit set does not spread its sign over the
    // high half. 3000000000 is stored as low -1294967296 and high 0, and would come back negative
    // without the cast.
    const auto low =
        static_cast<uint32_t>(Store().GetInt(key + LowSuffix, static_cast<int32_t>(defaultValue)));
    // Each half falls back to the same half of the default, so a number that was never saved gives
    // the whole default.
    const int64_t high = Store().GetInt(key + HighSuffix, static_cast<int32_t>(defaultValue >> HalfBits));
    return high << HalfBits | low;
  } else if constexpr (std::is_same_v<T, float>) {
    return Store().GetFloat(key, defaultValue);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return Store().GetString(key, defaultValue);
  } else if constexpr (std::is_same_v<T, bool>) {
    // Save writes a bool through its int branch as 0 or 1; another number found here reads as
    // false.
    return Store().GetInt(key, defaultValue) == 1;
  } else {
    return Store().GetInt(key, defaultValue);
  }
}

bool Exists(const std::string& key) { return !key.empty() && Store().HasKey(key); }

void Delete(const std::string& key) {
  if (Exists(key)) Store().DeleteKey(key);
}

// The template bodies are in a source file, so other files can link only the types listed here. A
// type added to Storable needs its own pair of lines.
template void Save(const std::string&, const int32_t&);
template int32_t Load(const std::string&, const int32_t&);
template void Save(const std::string&, const int64_t&);
template int64_t Load(const std::string&, const int64_t&);
template void Save(const std::string&, const float&);
template float Load(const std::string&, const float&);
template void Save(const std::string&, const bool&);
template bool Load(const std::string&, const bool&);
template void Save(const std::string&, const std::string&);
template std::string Load(const std::string&, const std::string&);
template void Save(const std::string&, const Engine::Color&);
template Engine::Color Load(const std::string&, const Engine::Color&);

}  // namespace Brinehold::StowkeySaveManager
