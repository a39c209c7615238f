/*
 * Holds the player's level, experience, currencies and last location, and raises events when the
 * avatar, level or experience changes. The level follows from the total experience, up to a
 * maximum. Currency calls go through FindCurrency: for a type with no Currency object, adding and
 * spending do nothing and the player never has enough.
 */
#include "state/model/player.h"

#include <algorithm>
#include <utility>

#include "state/data/common_game_assets.h"
#include "state/data/game_constants.h"
#include "state/model/experience.h"
#include "state/save/player_dto.h"

namespace Brinehold {

Player::Player(std::string userId, std::string userName)
    : _userId(std::move(userId)), _username(std::move(userName)) {
  const auto& initialAmounts = CommonGameAssets::GetGameConstants().InitialCurrencyValues;
  for (const CurrencyType type : Enums::GetEnumValues<CurrencyType>()) {
    // InitialCurrencyValues needs an amount for each currency type, since at() does not supply a
    // default.
    _currencies[type] = CurrencyFactory::CreateCurrencyInstance(initialAmounts.at(type), type);
  }
}

// Levels start at 1, so a saved level of 0 is raised to 1.
Player::Player(const PlayerDTO& record)
    : _userId(record.userId),
      _username(record.username),
      _currentAvatarId(record.currentAvatarId),
      _currentLevel(std::max(record.currentLevel, 1)),
      _currentExperience(record.currentExperience),
      _wasDuringCarModeExploration(record.wasDuringCarModeExploration),
      _lastLocation(record.lastLocation),
      _lastLocationDate(record.lastLocationDate),
      _quitDate(record.quitDate),
      _firstVoyageRewards(record.firstVoyageRewards) {
  for (const auto& [type, amount] : record.currencies) {
    _currencies[type] = CurrencyFactory::CreateCurrencyInstance(amount, type);
  }
}

void Player::OnQuit(std::optional<ExplorationMode> mode) {
  _quitDate = DateTime::Now();
  // Without a mode the comparison is false, so quitting outside exploration clears the flag.
  _wasDuringCarModeExploration = mode == ExplorationMode::CarMode;
}

void Player::SetUserLastLocation(Coordinate location) {
  _lastLocation = location;
  _lastLocationDate = DateTime::Now();
}

bool Player::SetAvatarId(const std::string& avatarId) {
  // Choosing the current avatar again raises no event.
  if (avatarId == _currentAvatarId) return false;
  _currentAvatarId = avatarId;
  OnAvatarChanged.Raise(_currentAvatarId);
  return true;
}

bool Player::HasReachedMaxLevel() const {
  return _currentLevel >= CommonGameAssets::GetGameConstants().PlayerMaxLevel;
}

void Player::AddExperience(int64_t exp) {
  // At the maximum level the experience stops growing as well, and no event is raised.
  if (HasReachedMaxLevel()) return;
  _currentExperience += exp;
  // The experience may be worth more than the maximum: level 52 with a maximum of 50 gives 50.
  const int level = std::min(ExperienceSystemHelper::GetLevelData(_currentExperience).Level,
                             CommonGameAssets::GetGameConstants().PlayerMaxLevel);
  if (level != _currentLevel) {
    // The new level is stored before the event, so handlers already see it. A jump from 3 to 5
    // raises one event with both numbers, not one for each level.
    const int oldLevel = std::exchange(_currentLevel, level);
    OnLevelUp.Raise(oldLevel, level);
  }
  OnExperienceChanged.Raise(_currentExperience);
}

// The map keeps ownership; callers get a plain pointer, null when the type has no entry.
Currency* Player::FindCurrency(CurrencyType type) const {
  const auto* currency = _currencies.TryGet(type);
  return currency ? currency->get() : nullptr;
}

void Player::AddCurrency(CurrencyType type, int64_t amount) {
  if (Currency* currency = FindCurrency(type)) currency->AddCurrency(amount);
}

void Player::SpendCurrency(CurrencyType type, int64_t amount) {
  if (Currency* currency = FindCurrency(type)) currency->SpendCurrency(amount);
}

bool Player::HasEnoughCurrency(CurrencyType type, int64_t amount) const {
  const Currency* currency = FindCurrency(type);
  return currency && currency->HasEnoughCurrency(amount);
}

}  // namespace Brinehold
