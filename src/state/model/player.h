#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "state/model/coordinate.h"
#include "state/model/currency.h"
#include "state/util/date_time.h"
#include "state/util/enums.h"
#include "state/util/ordered_map.h"

namespace Brinehold {

struct PlayerDTO;

// Who the player is, what they have earned, and where they left off. Change it through the
// PlayerService, which sees that the change is saved.
class Player {
 public:
  Player(std::string userId, std::string userName);
  explicit Player(const PlayerDTO& record);

  const std::string& UserId() const { return _userId; }
  const std::string& Username() const { return _username; }
  // Empty until the player has chosen one.
  const std::string& CurrentAvatarId() const { return _currentAvatarId; }
  int CurrentLevel() const { return _currentLevel; }
  int64_t CurrentExperience() const { return _currentExperience; }
  const OrderedMap<CurrencyType, std::unique_ptr<Currency>>& Currencies() const { return _currencies; }
  bool WasDuringCarModeExploration() const { return _wasDuringCarModeExploration; }
  // (0, 0) until the first fix.
  Coordinate LastLocation() const { return _lastLocation; }
  // When the last location was last known to be right: unset in a record of an older version.
  DateTime LastLocationDate() const { return _lastLocationDate; }
  DateTime QuitDate() const { return _quitDate; }
  // How many islands of the first voyage have given their reward.
  int FirstVoyageRewards() const { return _firstVoyageRewards; }

  // Notes when, and in which mode, the player left the game.
  void OnQuit(std::optional<ExplorationMode> mode);
  // Once the finds of a drive have been credited, so that they are not credited again.
  void ClearCarModeExploration() { _wasDuringCarModeExploration = false; }
  void SetFirstVoyageRewards(int islands) { _firstVoyageRewards = std::max(_firstVoyageRewards, islands); }
  // Also when it is the same place: it is known again now.
  void SetUserLastLocation(Coordinate location);
  // False when that is the avatar already.
  bool SetAvatarId(const std::string& avatarId);

  bool HasReachedMaxLevel() const;
  // Ignored at the highest level.
  void AddExperience(int64_t exp);

  // Null when the player holds none of that type; then adding and spending do nothing.
  Currency* FindCurrency(CurrencyType type) const;
  void AddCurrency(CurrencyType type, int64_t amount);
  void SpendCurrency(CurrencyType type, int64_t amount);
  bool HasEnoughCurrency(CurrencyType type, int64_t amount) const;

  Engine::Event<int64_t> OnExperienceChanged;  // The new total.
  Engine::Event<int, int> OnLevelUp;           // The old level and the new; once for a jump of several.
  Engine::Event<const std::string&> OnAvatarChanged;

 private:
  std::string _userId;
  std::string _username;
  std::string _currentAvatarId;
  int _currentLevel = 1;
  int64_t _currentExperience = 0;
  OrderedMap<CurrencyType, std::unique_ptr<Currency>> _currencies;
  bool _wasDuringCarModeExploration = false;
  Coordinate _lastLocation;
  DateTime _lastLocationDate;
  DateTime _quitDate;
  int _firstVoyageRewards = 0;
};

}  // namespace Brinehold
