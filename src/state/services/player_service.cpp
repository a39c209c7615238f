/*
 * Loads the player on demand, changes it and marks it for saving. Bought gems also run through a
 * purchase ledger, which is written before the player record and corrects the gem balance on the
 * next load.
 */
#include "state/services/player_service.h"

#include "engine/core/log.h"
#include "state/save/player_dto.h"
#include "state/services/exploration_service.h"
#include "state/services/game_services_manager.h"
#include "state/util/constants.h"
#include "state/util/helper_extensions.h"

namespace Brinehold {

// The reference lasts until LoadData or CreateDefault puts another Player in its place.
Player& PlayerService::GetPlayer() {
  if (!_player) LoadData();
  return *_player;
}

void PlayerService::AddExperience(int64_t exp) {
  GetPlayer().AddExperience(exp);
  MarkAsDirty();
}

void PlayerService::ChangeAvatar(const std::string& avatarId) {
  if (GetPlayer().SetAvatarId(avatarId)) MarkAsDirty();
}

Currency* PlayerService::GetCurrency(CurrencyType type) {
  Currency* currency = GetPlayer().FindCurrency(type);
  if (!currency) Engine::Log::Error("Missing currency of type {type}", Enums::GetEnumName(type));
  return currency;
}

void PlayerService::AddCurrency(CurrencyType type, int64_t amount) {
  GetPlayer().AddCurrency(type, amount);
  MarkAsDirty();
}

void PlayerService::AddCurrencies(const std::vector<std::pair<CurrencyType, int64_t>>& amounts) {
  for (const auto& [type, amount] : amounts) AddCurrency(type, amount);
}

void PlayerService::SpendCurrency(CurrencyType type, int64_t amount) {
  GetPlayer().SpendCurrency(type, amount);
  MarkAsDirty();
}

bool PlayerService::CreditPurchase(const std::string& transactionId, int64_t gems) {
  // Fetched before the ledger is touched, because loading the player is what loads the ledger.
  Player& player = GetPlayer();
  // A transaction that the ledger refuses to open ends here, before gems are added.
  if (!_purchases.Open(transactionId)) return false;
  player.AddCurrency(CurrencyType::Gems, gems);
  MarkAsDirty();
  return true;
}

void PlayerService::ForgetPurchase(const std::string& transactionId) {
  _purchases.Close(transactionId);
  MarkAsDirty();
}

std::vector<std::string> PlayerService::UnconfirmedPurchases() {
  // Without this, the ledger would be asked before its contents are read.
  if (!_player) LoadData();
  return _purchases.OpenTransactions();
}

// Reads _player directly, so the player must be loaded. A player without a gem entry counts as 0.
int64_t PlayerService::CurrentGems() const {
  const Currency* gems = _player->FindCurrency(CurrencyType::Gems);
  return gems ? gems->Amount() : 0;
}

void PlayerService::SetUserLastLocation(Coordinate location) {
  Player& player = GetPlayer();
  // Has to be worked out before the next line overwrites the old place.
  const bool hasMoved = player.LastLocation() != location;
  player.SetUserLastLocation(location);
  if (hasMoved && player.WasDuringCarModeExploration()) MarkAsDirty();
}

void PlayerService::ClearCarModeExploration() {
  GetPlayer().ClearCarModeExploration();
  MarkAsDirty();
}

void PlayerService::SetFirstVoyageRewards(int islands) {
  GetPlayer().SetFirstVoyageRewards(islands);
  MarkAsDirty();
}

std::optional<std::string> PlayerService::Save(bool isQuitting) {
  // A player that was never loaded has nothing to save.
  if (!_player) return std::nullopt;
  // While the app shuts down the other services may be gone; the last stamp then stands.
  if (isQuitting && GameServicesManager::InstanceExists()) {
    _player->OnQuit(GameServicesManager::Instance().GetExplorationService().SelectedExplorationMode());
  }
  _purchases.Save(CurrentGems());  // When this fails, so does the save: the record must never be the newer.
  return ToJson(PlayerDTO(*_player, SaveVersion::Current));
}

void PlayerService::LoadData() {
  LoadRecord<PlayerDTO>([this](const PlayerDTO& record) { _player = std::make_unique<Player>(record); });
  // The ledger's balance wins. If a kill came after the ledger was written with 150 gems but
  // before the record, which still says 100, then 50 are added. Equal balances add 0. AddCurrency
  // finds _player already set, so this does not load again.
  if (const std::optional<int64_t> gems = _purchases.Load()) {
    AddCurrency(CurrencyType::Gems, *gems - CurrentGems());
  }
}

void PlayerService::CreateDefault() {
  // The name is generated from the same id that the player gets.
  const std::string userId = HelperExtensions::GenerateDefaultGuid();
  _player = std::make_unique<Player>(
      userId, HelperExtensions::GenerateUsername(userId, Constants::DefaultBaseUsername));
}

}  // namespace Brinehold
