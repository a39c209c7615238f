#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Brinehold {

// What the store knows of the player's lasting purchases.
class IPurchaseHistory {
 public:
  // Asks the store for the receipts. Does nothing while it is not ready, or where the player has to ask.
  virtual void RestoreTransactions(std::function<void()> onSuccess) = 0;
  // The ids of the non-consumable products that have a receipt.
  virtual std::vector<std::string> GetPurchasedProductIds() const = 0;
  virtual std::string GetRemoveAdsProductId() const = 0;

 protected:
  ~IPurchaseHistory() = default;
};

}  // namespace Brinehold
