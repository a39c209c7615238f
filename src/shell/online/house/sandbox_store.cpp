/*
 * Simulates a store whose purchases survive a restart. A purchase goes from BeginPurchase through
 * a confirmation sheet to a payment delay in Update, then Pay writes it to the ledger and queues
 * it for NextEvent. It stays in the ledger as unfinished until Confirm removes it, and until then
 * it is delivered again at each start. Refusals take the same queue. Changes to the ledger are
 * made on a copy and go through Commit, so memory and file agree.
 */
#include "shell/online/house/sandbox_store.h"

#include "engine/text/markup.h"
#include "shell/online/house/house_record.h"
#include "shell/online/house/service_sheet.h"
#include "state/util/collections_extensions.h"

namespace Brinehold {
namespace {

using Engine::PurchaseEvent;
using Engine::PurchaseFailureReason;
using Engine::StoreProduct;
using Engine::StoreStartFailure;

constexpr char LedgerPath[] = "Online/sandbox_store.json";
constexpr size_t TransactionIdBytes = 12;

std::string NewTransactionId() {
  uint8_t bytes[TransactionIdBytes];
  Engine::CurrentDevice().Entropy.Fill(bytes);
  std::string id;
  // Two digits for each byte, with a leading zero, so 10 gives "0a" and the 12 bytes give 24
  // characters.
  for (const uint8_t byte : bytes) id += fmt::format("{:02x}", byte);
  return id;
}

}  // namespace

Engine::Pending<std::optional<StoreStartFailure>> SandboxStore::Initialize(
    const std::vector<Engine::ProductDefinition>& catalogue) {
  const StoreStartFailure failure{"PurchasingUnavailable", "The sandbox is closed."};
  return _troubles.Answer<std::optional<StoreStartFailure>>(HouseStep::Store, failure, [this, catalogue] {
    Open(catalogue);
    return NoProblem<StoreStartFailure>();
  });
}

void SandboxStore::Open(const std::vector<Engine::ProductDefinition>& catalogue) {
  _ledger = HouseRecord::Load<Ledger>(LedgerPath);
  for (const Engine::ProductDefinition& definition : catalogue) {
    _products.push_back({.Id = definition.Id,
                         .Type = definition.Type,
                         .LocalizedTitle = definition.Title,
                         .LocalizedPriceText = fmt::format("${:.2f}", definition.SuggestedPrice),
                         .CurrencyCode = "USD",
                         .LocalizedPrice = definition.SuggestedPrice,
                         .HasReceipt = CollectionsExtensions::Contains(_ledger.Receipts, definition.Id)});
  }
  // Purchases left unconfirmed by an earlier launch are queued again under their old transaction
  // ids, so the game can still grant and confirm them.
  for (const Transaction& transaction : _ledger.Unfinished) Deliver(transaction);
}

StoreProduct* SandboxStore::Find(const std::string& productId) {
  for (StoreProduct& product : _products) {
    if (product.Id == productId) return &product;
  }
  return nullptr;
}

void SandboxStore::BeginPurchase(const std::string& productId) {
  const StoreProduct* product = Find(productId);
  if (!product || !Engine::CurrentDevice().Reachability.HasNetwork()) {
    return Refuse(productId, PurchaseFailureReason::PurchasingUnavailable);
  }
  // Pay sets this mark for lasting products only, so a consumable can be bought again and again.
  if (product->HasReceipt) return Refuse(productId, PurchaseFailureReason::DuplicateTransaction);

  ServiceSheet::Ask(
      {.Title = "Sandbox store",
       .Picture = Sprite{"icons/shop"},
       .Headline = Engine::Text::Escape(product->LocalizedTitle),
       .Message = fmt::format("<size=130%>{}</size>\nThis is a test purchase.\nNo money is charged.",
                              product->LocalizedPriceText),
       .Yes = "Confirm",
       .No = "Cancel",
       .OnAnswered = [this, productId](bool isConfirmed) {
         if (!isConfirmed) return Refuse(productId, PurchaseFailureReason::UserCancelled);
         // The answer only starts the payment delay; Update completes the purchase. The sheet
         // captures the id and not the product pointer.
         _payment = Underway{{productId}, Engine::Time::UnscaledNow()};
       }});
}

void SandboxStore::Update() {
  if (!_payment || !_troubles.IsDue(HouseStep::Payment, _payment->Since)) return;
  // The payment is cleared before Pay runs, so it is made once. Find has a result here, because
  // BeginPurchase asks only about known products and none are removed.
  Pay(*Find(std::exchange(_payment, std::nullopt)->Purchase.ProductId));
}

void SandboxStore::Pay(StoreProduct& product) {
  if (_troubles.Fails(HouseStep::Payment)) return Refuse(product.Id, PurchaseFailureReason::PaymentDeclined);

  const bool isLasting = product.Type != Engine::ProductType::Consumable;
  const Transaction transaction{NewTransactionId(), product.Id};
  // Transaction and receipt are added to one copy and written together, so the file cannot hold
  // one without the other.
  Ledger ledger = _ledger;
  ledger.Unfinished.push_back(transaction);
  if (isLasting) ledger.Receipts.push_back(product.Id);
  // Nothing is delivered unless it was written, as an unrecorded purchase could not be delivered
  // again after a restart.
  if (!Commit(std::move(ledger))) return Refuse(product.Id, PurchaseFailureReason::PurchasingUnavailable);

  product.HasReceipt = isLasting;
  Deliver(transaction);
}

void SandboxStore::Deliver(const Transaction& transaction) {
  _deliveries.push_back({{transaction.ProductId, transaction.Id}, Engine::Time::UnscaledNow()});
}

void SandboxStore::Refuse(const std::string& productId, PurchaseFailureReason reason) {
  _deliveries.push_back({{.ProductId = productId, .Failure = reason}, Engine::Time::UnscaledNow()});
}

std::optional<PurchaseEvent> SandboxStore::NextEvent() {
  // Looking at the front is enough: entries are added with the current time, so the first has
  // waited longest.
  if (_deliveries.empty() || !_troubles.IsDue(HouseStep::Delivery, _deliveries.front().Since))
    return std::nullopt;
  PurchaseEvent event = std::move(_deliveries.front().Purchase);
  _deliveries.pop_front();
  return event;
}

Engine::Pending<bool> SandboxStore::Confirm(const std::string& transactionId) {
  return _troubles.Answer<bool>(HouseStep::Confirmation, false, [this, transactionId] {
    Ledger ledger = _ledger;
    // An id that is not in the list removes nothing, and the answer then depends only on the
    // writing. If that fails, the transaction stays unfinished and comes back at the next start.
    std::erase_if(ledger.Unfinished, [&](const Transaction& open) { return open.Id == transactionId; });
    return Commit(std::move(ledger));
  });
}

// The receipts are on the device, and were read at the start.
Engine::Pending<bool> SandboxStore::RestoreTransactions() {
  return _troubles.Answer<bool>(HouseStep::Restore, false, [] { return true; });
}

bool SandboxStore::Commit(Ledger ledger) {
  // The file comes first. On failure _ledger keeps its old content, which is still what the game
  // works with.
  if (!HouseRecord::Store(LedgerPath, ledger)) return false;
  _ledger = std::move(ledger);
  return true;
}

}  // namespace Brinehold
