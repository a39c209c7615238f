#pragma once

#include <cstdint>
#include <string>

#include "state/save/coordinate_dto.h"
#include "state/util/date_time.h"
#include "state/util/enums.h"
#include "state/util/ordered_map.h"

namespace Brinehold {

class Player;

// The record of the save file "Player".
struct PlayerDTO {
  std::string username;
  std::string userId;
  int currentLevel = 0;
  int64_t currentExperience = 0;
  std::string currentAvatarId;
  OrderedMap<CurrencyType, int64_t> currencies;
  bool wasDuringCarModeExploration = false;
  CoordinateDTO lastLocation;
  DateTime lastLocationDate;  // Unset in the records of older versions.
  DateTime quitDate;
  int firstVoyageRewards = 0;  // Unset in the records of older versions, which kept it on the device alone.
  std::string saveVersion;

  PlayerDTO() = default;
  PlayerDTO(const Player& player, std::string saveVersion);

  static void Members(auto& self, auto& member) {
    member("username", self.username);
    member("user_id", self.userId);
    member("current_level", self.currentLevel);
    member("current_experience", self.currentExperience);
    member("current_avatar_id", self.currentAvatarId);
    member("currencies", self.currencies);
    member("was_during_car_mode_exploration", self.wasDuringCarModeExploration);
    member.Required("last_location", self.lastLocation);
    member.UnlessDefault("last_location_date", self.lastLocationDate);
    member("quit_date", self.quitDate);
    member.UnlessDefault("first_voyage_rewards", self.firstVoyageRewards);
    member("save_version", self.saveVersion);
  }
};

}  // namespace Brinehold
