#pragma once

#include <functional>

#include "platform/store.h"
#include "state/data/iap_product_preset.h"
#include "state/services/purchase_history.h"
#include "state/util/singleton.h"

namespace Brinehold {

namespace IAPMessages {

inline constexpr char RestorePurchasesTitle[] = "Restore Purchases";
inline constexpr char RestorePurchasesSuccessMessage[] =
    "Your purchase transactions have been successfully restored!";
inline constexpr char RestorePurchasesFailureMessage[] =
    "Failed to restore purchase transactions. Please try again.";
inline constexpr char PurchaseFailedTitle[] = "Purchase Failed";
inline constexpr char PurchaseFailedMessage[] = "Purchase failed for product: {0}.\nReason: {1}";
inline constexpr char PurchaseUnderWayTitle[] = "Purchase Under Way";
inline constexpr char PurchaseUnderWayMessage[] =
    "The store has not yet settled your purchase of {0}.\nIt is yours as soon as it has, and then you can "
    "buy "
    "again.";

}  // namespace IAPMessages

// Buys one product at a time, and grants whatever the store hands over, asked for in this launch or not.
// A purchase is confirmed to the store only once it has been saved, and is never granted twice.
class IAPManager final : public LastingSingleton<IAPManager>, public IPurchaseHistory {
 public:
  using PurchaseCallback = std::function<void(const Engine::StoreProduct&)>;

  static const IAPProductPreset& ProductPreset();
  static const std::string& RemoveAdsProductId() { return ProductPreset().RemoveAdsProduct.ProductId; }
  static const std::string& StarterPackProductId() { return ProductPreset().StarterPackProduct.ProductId; }
  // Online, with a store that has started.
  static bool IsStoreAvailable();

  bool IsInitialized() const { return _isInitialized; }
  bool IsPurchasing() const { return _purchase.has_value(); }

  // Exactly one of the callbacks runs, also for a refusal, unless the buyer is gone by then. The product
  // has been granted when the first does.
  void Buy(const std::string& productId, Engine::Owner buyer, PurchaseCallback onPurchaseCompleted,
           Engine::Action onPurchaseFailed);

  // Before the store has started these give null, "0" and none.
  const Engine::StoreProduct* GetProduct(std::string_view productId) const;
  std::string GetProductPrice(std::string_view productId) const;
  std::vector<Engine::StoreProduct> GetStoreProducts(
      std::optional<Engine::ProductType> productType = {}) const;

  // For a store at which the player must ask; it tells the player how it went.
  void RestoreIOSTransactions(Engine::Action onSuccess);
  // For one that restores by itself, silently.
  void RestoreAndroidTransactions(Engine::Action onSuccess);

  Engine::Event<bool> OnIAPInitialized;

 private:
  struct RunningPurchase {
    std::string ProductId;
    Engine::Owner Buyer;
    PurchaseCallback OnCompleted;
    Engine::Action OnFailed;
  };

  void Start() override;
  void Update() override;

  void RestoreTransactions(std::function<void()> onSuccess) override;
  std::vector<std::string> GetPurchasedProductIds() const override;
  std::string GetRemoveAdsProductId() const override { return RemoveAdsProductId(); }

  Engine::Routine InitializeHearthnet();
  Engine::Routine InitializePurchasing();
  void OnInitialized();
  void OnInitializeFailed(const Engine::StoreStartFailure& failure);

  bool CanBuy(const std::string& productId) const;
  // The game's name for it, or else the store's.
  std::string ProductNameOf(const std::string& productId) const;
  void ProcessPurchase(const Engine::PurchaseEvent& purchase);
  Engine::Routine ConfirmOnceSaved(std::string transactionId);
  void OnPurchaseFailed(const Engine::PurchaseEvent& failure);
  // What the store will not sell again because the player has it already: granted as a restore would.
  void OnAlreadyOwned(const Engine::StoreProduct& product);
  // Ends the running purchase if it is of that product, and gives it if its buyer is still there.
  std::optional<RunningPurchase> EndPurchase(const std::string& productId);

  Engine::Routine Restore(Engine::Action onSuccess, Engine::Action onFailure);

  bool _isInitialized = false;
  std::optional<RunningPurchase> _purchase;
};

}  // namespace Brinehold
