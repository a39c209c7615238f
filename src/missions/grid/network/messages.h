#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "missions/grid/abilities/action_params.h"

// What devices tell each other. The codes and the keys are a format: other builds rely on them.
namespace Hexmarch {

enum class OpCode : int64_t { TurnEnded, AbilityUsed, PlayerNumberChanged, IsReadyChanged };

inline constexpr char UserIdKey[] = "user_id";
inline constexpr char PlayerNumberKey[] = "player_number";
inline constexpr char IsReadyKey[] = "is_ready";

inline constexpr char PlayerNumberProperty[] = "playerNumber";
inline constexpr char IsReadyProperty[] = "isReady";

// Nothing unless the text is "True" or "False".
std::optional<bool> ReadFlag(const ActionParams& params, std::string_view key);

struct NetworkUser {
  std::string UserName;
  std::string UserID;
  ActionParams CustomProperties;
  bool IsHost = false;

  bool operator==(const NetworkUser& other) const { return UserID == other.UserID; }
};

struct RoomData {
  NetworkUser LocalUser;
  std::vector<NetworkUser> Users;  // The local one too.
  int32_t UserCount = 0;
  int32_t MaxUsers = 0;
  std::string RoomName;
  std::string RoomID;
};

// For transports; the framework throws none.
class NetworkException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Hexmarch
