/*
 * Carries purchases between the game and the store. Start brings up the online services and then
 * the store; from then on Update takes the store's events and passes each to ProcessPurchase or
 * OnPurchaseFailed. Buy only records the running purchase and asks the store, so the grant comes
 * from the event, whether or not a buyer is waiting. A grant is saved before it is confirmed to
 * the store. EndPurchase clears the running purchase and decides whether the buyer's callbacks may
 * still run.
 */
#include "shell/shop/iap_manager.h"

#include "engine/text/markup.h"
#include "shell/online/events_manager.h"
#include "shell/online/online_services.h"
#include "shell/popups/info_popup.h"
#include "state/data/catalogue.h"
#include "state/save/save_manager.h"
#include "state/services/game_services_manager.h"
#include "state/services/general_services_manager.h"
#include "state/services/internet_connection.h"
#include "state/services/monetization_service.h"
#include "state/services/player_service.h"

namespace Brinehold {
namespace {

using Engine::Completion;
using Engine::ProductType;
using Engine::PurchaseEvent;
using Engine::PurchaseFailureReason;
using Engine::Routine;
using Engine::StoreProduct;
namespace Log = Engine::Log;

constexpr double CentsPerDollar = 100;

PlayerService& Players() { return GameServicesManager::Instance().GetPlayerService(); }
MonetizationService& Monetizations() { return GameServicesManager::Instance().GetMonetizationService(); }

std::vector<Engine::ProductDefinition> DefinitionsOf(const IAPProductPreset& preset) {
  std::vector<Engine::ProductDefinition> definitions;
  const auto add = [&](const IAPProductModel& model, ProductType type) {
    // The divisor is a double, so that 499 cents become 4.99 and not 4.
    definitions.push_back(
        {model.ProductId, type, model.ProductName, model.SuggestedPriceCents / CentsPerDollar});
  };
  // The types matter later: a duplicate of a non-consumable counts as already owned, and only
  // non-consumables are listed as purchased.
  for (const IAPProductModel& pack : preset.PremiumCurrencyProducts) add(pack, ProductType::Consumable);
  add(preset.RemoveAdsProduct, ProductType::NonConsumable);
  add(preset.StarterPackProduct, ProductType::NonConsumable);
  return definitions;
}

std::string_view NameOf(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::UserCancelled:
      return "User Cancelled";
    case PurchaseFailureReason::PurchasingUnavailable:
      return "Purchasing Unavailable";
    case PurchaseFailureReason::DuplicateTransaction:
      return "Duplicate Transaction";
    case PurchaseFailureReason::PaymentDeclined:
      return "Payment Declined";
  }
  // Stands outside the switch, so that a reason without a case still gets a text.
  return "Unknown";
}

void RestoreTransactionsFailureMessage() {
  InfoPopup::ShowNotice(IAPMessages::RestorePurchasesTitle, IAPMessages::RestorePurchasesFailureMessage);
}

}  // namespace

const IAPProductPreset& IAPManager::ProductPreset() { return Catalogue::Instance().Products; }

bool IAPManager::IsStoreAvailable() {
  return GeneralServicesManager::GetInternetConnection().LastInternetStatus() && Instance().IsInitialized();
}

void IAPManager::Start() {
  // Set before the store starts, because OnInitialized turns to the same manager to restore
  // purchases.
  GameServicesManager::Instance().SetPurchaseHistory({this, *this});
  StartRoutine(InitializePurchasing());
}

Routine IAPManager::InitializeHearthnet() {
  const bool hasStarted = co_await Completion{Online().Store().StartServices()};
  if (hasStarted) {
    Log::Information("The online services are initialized.");
  } else {
    Log::Error("The online services failed to initialize.");
  }
}

Routine IAPManager::InitializePurchasing() {
  // A failure here is only logged, and the store is tried all the same.
  co_await InitializeHearthnet();
  const auto failure = co_await Completion{Online().Store().Initialize(DefinitionsOf(ProductPreset()))};
  failure ? OnInitializeFailed(*failure) : OnInitialized();
}

void IAPManager::OnInitialized() {
  // Set before the rest, because product lookups and restoring give up while it is false, and
  // listeners of the event may ask for prices.
  _isInitialized = true;
  // The last run may have ended just after confirming one, and then no delivery comes to close it.
  for (const std::string& transactionId : Players().UnconfirmedPurchases()) {
    StartRoutine(ConfirmOnceSaved(transactionId));
  }
  OnIAPInitialized.Raise(true);
  GameServicesManager::Instance().RestoreAndroidPurchases();
}

void IAPManager::OnInitializeFailed(const Engine::StoreStartFailure& failure) {
  Log::Warning("Purchasing failed to initialize. Reason: {reason}.{details}", failure.Reason,
               failure.Message.empty() ? "" : "More details: " + failure.Message);
  OnIAPInitialized.Raise(false);
}

const StoreProduct* IAPManager::GetProduct(std::string_view productId) const {
  // Before initialization no product is known, so null can mean either an unknown id or a store
  // that is not ready.
  if (!_isInitialized) return nullptr;
  for (const StoreProduct& product : Online().Store().Products()) {
    if (product.Id == productId) return &product;
  }
  return nullptr;
}

std::string IAPManager::GetProductPrice(std::string_view productId) const {
  const StoreProduct* product = GetProduct(productId);
  return product ? product->LocalizedPriceText : "0";
}

std::vector<StoreProduct> IAPManager::GetStoreProducts(std::optional<ProductType> productType) const {
  if (!_isInitialized) return {};
  // A copy, so that erasing from it leaves the store's own list whole.
  std::vector<StoreProduct> products = Online().Store().Products();
  // With no type given the condition is false for each product, and the whole list is returned.
  std::erase_if(products, [&](const StoreProduct& each) { return productType && each.Type != productType; });
  return products;
}

// A refusal calls onPurchaseFailed before this returns and leaves a running purchase as it was.
// Both callbacks are called without a test, so both must be given.
void IAPManager::Buy(const std::string& productId, Engine::Owner buyer, PurchaseCallback onPurchaseCompleted,
                     Engine::Action onPurchaseFailed) {
  if (!CanBuy(productId)) return onPurchaseFailed();
  _purchase = {productId, std::move(buyer), std::move(onPurchaseCompleted), std::move(onPurchaseFailed)};
  Online().Store().BeginPurchase(productId);
}

bool IAPManager::CanBuy(const std::string& productId) const {
  const StoreProduct* product = GetProduct(productId);
  // Tested first, because the product is null then too and the last message would give the wrong
  // reason.
  if (!_isInitialized) {
    Log::Warning("[IAP] IAPManager not initialized.");
  } else if (IsPurchasing()) {
    Log::Warning("[IAP] Trying to purchase a second product while the first one is still going on");
    // Its buyer has let it go: the shop waits only so long for a store that may take days.
    InfoPopup::ShowNotice(IAPMessages::PurchaseUnderWayTitle,
                          Engine::Text::Escape(fmt::format(IAPMessages::PurchaseUnderWayMessage,
                                                           ProductNameOf(_purchase->ProductId))));
  } else if (!product || !product->IsAvailable) {
    Log::Error("BuyProduct: product with id \"{productId}\" is not available to purchase.", productId);
  } else {
    return true;
  }
  return false;
}

void IAPManager::Update() {
  // Events wait in the store until then; taken earlier, their products would be unknown and they
  // would be passed over.
  if (!_isInitialized) return;
  while (const std::optional<PurchaseEvent> event = Online().Store().NextEvent()) {
    event->Failure ? OnPurchaseFailed(*event) : ProcessPurchase(*event);
  }
}

void IAPManager::ProcessPurchase(const PurchaseEvent& purchase) {
  const StoreProduct* product = GetProduct(purchase.ProductId);
  if (!product) {
    // It stays with the store, for a version of the game that knows what it is.
    return Log::Warning("[IAP] Received the unknown product {productId}", purchase.ProductId);
  }

  if (product->Id == RemoveAdsProductId()) Monetizations().RemoveAds();
  // Null for a product that is not a currency pack. Such a purchase still goes through
  // CreditPurchase, with an amount of 0, and a transaction turned down there is not reported but
  // is still confirmed below.
  const PremiumCurrencyIAPProductModel* pack = ProductPreset().GetCurrencyPackProduct(product->Id);
  if (Players().CreditPurchase(purchase.TransactionId, pack ? pack->CurrencyAmount : 0)) {
    EventsManager::SendIapPurchasedEvent(product->Id, static_cast<float>(product->LocalizedPrice),
                                         product->CurrencyCode);
  }
  StartRoutine(ConfirmOnceSaved(purchase.TransactionId));
  // Comes after the grant, so that the buyer's callback sees its result. Nothing is called if this
  // product was not the running purchase or its buyer is gone.
  if (const auto ended = EndPurchase(product->Id)) ended->OnCompleted(*product);
}

// A write that fails is tried again by the periodic save.
Routine IAPManager::ConfirmOnceSaved(std::string transactionId) {
  // The id is a copy because the routine outlives the event. Both services must be saved before
  // confirming: if the game ended between the two, the store would not deliver the purchase again
  // and it would be lost.
  SaveManager::Instance().Save(/*forceSave=*/false);
  while (Players().IsDirty() || Monetizations().IsDirty()) co_await Engine::NextFrame{};
  const bool isConfirmed = co_await Completion{Online().Store().Confirm(transactionId)};
  // If confirming fails the id is kept, and OnInitialized tries it again in a later run.
  if (isConfirmed) Players().ForgetPurchase(transactionId);
}

void IAPManager::OnPurchaseFailed(const PurchaseEvent& failure) {
  const StoreProduct* product = GetProduct(failure.ProductId);
  // A consumable bought twice in one transaction is the store's mistake, and is not given twice.
  if (product && product->Type != ProductType::Consumable &&
      failure.Failure == PurchaseFailureReason::DuplicateTransaction) {
    return OnAlreadyOwned(*product);
  }
  // A player who cancelled needs no notice, but the buyer's OnFailed still runs below.
  if (failure.Failure != PurchaseFailureReason::UserCancelled) {
    // The store's own message wins; without one, PaymentDeclined reads "Payment Declined".
    const std::string_view reason =
        failure.FailureMessage.empty() ? NameOf(*failure.Failure) : std::string_view{failure.FailureMessage};
    InfoPopup::ShowNotice(IAPMessages::PurchaseFailedTitle,
                          Engine::Text::Escape(fmt::format(IAPMessages::PurchaseFailedMessage,
                                                           ProductNameOf(failure.ProductId), reason)));
  }
  if (const auto ended = EndPurchase(failure.ProductId)) ended->OnFailed();
}

// Such a product is only ever restored, so nothing is reported as bought.
void IAPManager::OnAlreadyOwned(const StoreProduct& product) {
  GameServicesManager::Instance().RestorePurchase(product.Id);
  InfoPopup::ShowNotice(IAPMessages::RestorePurchasesTitle, IAPMessages::RestorePurchasesSuccessMessage);
  // The buyer gets OnCompleted, since the player does have the product.
  if (const auto ended = EndPurchase(product.Id)) ended->OnCompleted(product);
}

// The preset's name comes first, then the store's title, and the bare id if neither knows the
// product.
std::string IAPManager::ProductNameOf(const std::string& productId) const {
  if (const IAPProductModel* model = ProductPreset().TryGetProductModel(productId)) return model->ProductName;
  const StoreProduct* product = GetProduct(productId);
  return product ? product->LocalizedTitle : productId;
}

// With "a" running, an event for "b" returns nothing and leaves "a" in place. An event for "a"
// clears it, and returns it only if its buyer is alive.
std::optional<IAPManager::RunningPurchase> IAPManager::EndPurchase(const std::string& productId) {
  if (!_purchase || _purchase->ProductId != productId) return std::nullopt;
  // Cleared before the caller runs a callback, so that the callback may start another purchase.
  std::optional<RunningPurchase> ended = std::exchange(_purchase, std::nullopt);
  return ended->Buyer.IsAlive() ? ended : std::nullopt;
}

void IAPManager::RestoreIOSTransactions(Engine::Action onSuccess) {
  // The failure notice comes before the test of the store's kind, so it shows on any platform;
  // after that, a store other than iOS is passed over silently.
  if (!_isInitialized) return RestoreTransactionsFailureMessage();
  if (Online().Store().Kind() != Engine::StoreKind::IOS) return;
  const auto succeed = [onSuccess = std::move(onSuccess)] {
    onSuccess();
    InfoPopup::ShowNotice(IAPMessages::RestorePurchasesTitle, IAPMessages::RestorePurchasesSuccessMessage);
  };
  StartRoutine(Restore(succeed, RestoreTransactionsFailureMessage));
}

void IAPManager::RestoreAndroidTransactions(Engine::Action onSuccess) {
  // Unlike the iOS path, this one shows no notice, whatever the outcome.
  if (!_isInitialized || Online().Store().Kind() != Engine::StoreKind::Android) return;
  StartRoutine(Restore(std::move(onSuccess), [] {}));
}

// Just one of the two actions runs, once the store has answered.
Routine IAPManager::Restore(Engine::Action onSuccess, Engine::Action onFailure) {
  const bool isRestored = co_await Completion{Online().Store().RestoreTransactions()};
  isRestored ? onSuccess() : onFailure();
}

// Takes the Android path, so on another store, or before initialization, it does nothing and
// onSuccess does not run.
void IAPManager::RestoreTransactions(std::function<void()> onSuccess) {
  RestoreAndroidTransactions(std::move(onSuccess));
}

// The receipt marks a product as owned. Before initialization the list is empty, which does not
// mean that nothing is owned.
std::vector<std::string> IAPManager::GetPurchasedProductIds() const {
  std::vector<std::string> ids;
  for (const StoreProduct& product : GetStoreProducts(ProductType::NonConsumable)) {
    if (product.HasReceipt) ids.push_back(product.Id);
  }
  return ids;
}

}  // namespace Brinehold
