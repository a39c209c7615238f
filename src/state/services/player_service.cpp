#include "state/services/player_service.h"

#include "engine/core/log.h"
#include "state/save/player_dto.h"
#include "state/services/exploration_service.h"
#include "state/services/game_services_manager.h"
#include "state/util/constants.h"
#include "state/util/helper_extensions.h"

namespace Brinehold {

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
  const std::vector<std::string>& credited = GetPlayer().UnconfirmedPurchases();
  if (std::find(credited.begin(), credited.end(), transactionId) != credited.end()) return false;
  GetPlayer().NotePurchase(transactionId);
  if (gems > 0) AddCurrency(CurrencyType::Gems, gems);
  MarkAsDirty();
  return true;
}

void PlayerService::ForgetPurchase(const std::string& transactionId) {
  GetPlayer().ForgetPurchase(transactionId);
  MarkAsDirty();
}

void PlayerService::ClearCarModeExploration() {
  GetPlayer().ClearCarModeExploration();
  MarkAsDirty();
}

std::optional<std::string> PlayerService::Save(bool isQuitting) {
  if (!_player) return std::nullopt;
  // While the app shuts down the other services may be gone; the last stamp then stands.
  if (isQuitting && GameServicesManager::InstanceExists()) {
    _player->OnQuit(GameServicesManager::Instance().GetExplorationService().SelectedExplorationMode());
  }
  return ToJson(PlayerDTO(*_player, SaveVersion::Current));
}

void PlayerService::LoadData() {
  LoadRecord<PlayerDTO>([this](const PlayerDTO& record) { _player = std::make_unique<Player>(record); });
}

void PlayerService::CreateDefault() {
  const std::string userId = HelperExtensions::GenerateDefaultGuid();
  _player = std::make_unique<Player>(
      userId, HelperExtensions::GenerateUsername(userId, Constants::DefaultBaseUsername));
}

}  // namespace Brinehold
