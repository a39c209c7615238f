#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "state/model/player.h"
#include "state/save/purchase_ledger.h"
#include "state/save/saveable_service.h"

namespace Brinehold {

// Owns and saves the Player.
class PlayerService : public SaveableService {
 public:
  Player& GetPlayer();

  int GetCurrentLevel() { return GetPlayer().CurrentLevel(); }
  bool HasReachedMaxLevel() { return GetPlayer().HasReachedMaxLevel(); }
  void AddExperience(int64_t exp);
  void ChangeAvatar(const std::string& avatarId);

  // Null, with an error in the log, when the player holds none of that type.
  Currency* GetCurrency(CurrencyType type);
  bool HasEnoughCurrency(CurrencyType type, int64_t amount) {
    return GetPlayer().HasEnoughCurrency(type, amount);
  }
  void AddCurrency(CurrencyType type, int64_t amount);
  void AddCurrencies(const std::vector<std::pair<CurrencyType, int64_t>>& amounts);
  // Spends nothing when the player has too little: ask HasEnoughCurrency first.
  void SpendCurrency(CurrencyType type, int64_t amount);

  // False for a transaction that has been credited before, in this run or in one that was killed. Forget it
  // once the store has had the confirmation.
  bool CreditPurchase(const std::string& transactionId, int64_t gems);
  void ForgetPurchase(const std::string& transactionId);
  std::vector<std::string> UnconfirmedPurchases();

  // The next launch measures a drive from a place stamped with car mode, so then it is saved with the next
  // periodic write: a kill must not leave an older one, and a drive made with the game open be paid again.
  // Otherwise it comes with every fix, and waits for the next write instead of causing one.
  void SetUserLastLocation(Coordinate location);
  // Once the finds of a drive have been credited, so that they are not credited again.
  void ClearCarModeExploration();
  // The first `islands` of the first voyage have given their reward.
  void SetFirstVoyageRewards(int islands);

  std::string SaveKey() const override { return "Player"; }
  std::optional<std::string> Save(bool isQuitting) override;
  void LoadData() override;

 protected:
  void CreateDefault() override;

 private:
  int64_t CurrentGems() const;

  std::unique_ptr<Player> _player;
  PurchaseLedger _purchases;  // Loaded with the player.
};

}  // namespace Brinehold
