#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Hexmarch {

// An action as text, so that it can travel to another device.
using ActionParams = std::map<std::string, std::string, std::less<>>;

// The keys that every use of an ability carries.
inline constexpr char IsNetworkInvokedKey[] = "is_network_invoked";
inline constexpr char UnitIdKey[] = "unit_id";
inline constexpr char AbilityIdKey[] = "ability_id";

inline std::string FlagText(bool flag) { return flag ? "True" : "False"; }

// Nothing when the key is missing or its text is not wholly such a number.
std::optional<int> ReadInt(const ActionParams& params, std::string_view key);
std::optional<float> ReadFloat(const ActionParams& params, std::string_view key);

}  // namespace Hexmarch
