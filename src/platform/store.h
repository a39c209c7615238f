#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/network.h"

namespace Engine {

enum class StoreKind { Android, IOS };
enum class ProductType { Consumable, NonConsumable, Subscription };

// What the game tells the store about a product.
struct ProductDefinition {
  std::string Id;
  ProductType Type = ProductType::Consumable;
  std::string Title{};
  double SuggestedPrice = 0;  // US dollars.
};

// What the store tells the game.
struct StoreProduct {
  std::string Id;
  ProductType Type = ProductType::Consumable;
  std::string LocalizedTitle{}, LocalizedPriceText{}, CurrencyCode{};
  double LocalizedPrice = 0;
  bool IsAvailable = true;
  bool HasReceipt = false;
};

struct StoreStartFailure {
  std::string Reason;
  std::string Message{};
};

enum class PurchaseFailureReason {
  UserCancelled,
  PurchasingUnavailable,
  DuplicateTransaction,
  PaymentDeclined
};

// A purchase that has been paid for, or one that has come to nothing.
struct PurchaseEvent {
  std::string ProductId;
  std::string TransactionId{};
  std::optional<PurchaseFailureReason> Failure{};
  std::string FailureMessage{};
};

class IStore {
 public:
  virtual ~IStore() = default;

  virtual StoreKind Kind() const = 0;
  // Signs in to the services that the store rests on. The result says whether that worked.
  virtual Pending<bool> StartServices() = 0;
  virtual Pending<std::optional<StoreStartFailure>> Initialize(
      const std::vector<ProductDefinition>& catalogue) = 0;
  virtual const std::vector<StoreProduct>& Products() const = 0;

  virtual void BeginPurchase(const std::string& productId) = 0;
  // A paid purchase is handed over again at every launch until it has been confirmed.
  virtual std::optional<PurchaseEvent> NextEvent() = 0;
  // These two say whether they succeeded.
  virtual Pending<bool> Confirm(const std::string& transactionId) = 0;
  virtual Pending<bool> RestoreTransactions() = 0;
};

}  // namespace Engine
