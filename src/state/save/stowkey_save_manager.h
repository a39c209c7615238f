#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/math.h"

// Typed access to the device's preferences. T is int32_t, int64_t, float, bool, std::string or
// Engine::Color; any other does not compile. An empty key stores nothing and loads as zero.
namespace Brinehold::StowkeySaveManager {

template <class T>
concept Storable = std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, float> ||
    std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_same_v<T, Engine::Color>;

// Flushes at once.
template <Storable T>
void Save(const std::string& key, const T& value);

template <Storable T>
T Load(const std::string& key, const T& defaultValue);

bool Exists(const std::string& key);
void Delete(const std::string& key);

}  // namespace Brinehold::StowkeySaveManager
