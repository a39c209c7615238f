#pragma once

#include <deque>

#include "platform/store.h"
#include "shell/online/house/troubles.h"

namespace Brinehold {

// A store that charges nothing. Like a real one it keeps its receipts, and the purchases that the game has
// not confirmed, apart from the game's saves.
class SandboxStore final : public Engine::IStore {
 public:
  explicit SandboxStore(const Troubles& troubles) : _troubles(troubles) {}

  Engine::StoreKind Kind() const override { return Engine::StoreKind::Android; }
  Engine::Pending<bool> StartServices() override { return Engine::Finished(true); }
  Engine::Pending<std::optional<Engine::StoreStartFailure>> Initialize(
      const std::vector<Engine::ProductDefinition>& catalogue) override;
  const std::vector<Engine::StoreProduct>& Products() const override { return _products; }
  void BeginPurchase(const std::string& productId) override;
  std::optional<Engine::PurchaseEvent> NextEvent() override;
  Engine::Pending<bool> Confirm(const std::string& transactionId) override;
  Engine::Pending<bool> RestoreTransactions() override;

  void Update();

 private:
  struct Transaction {
    std::string Id, ProductId;

    static void Members(auto& self, auto& member) {
      member("id", self.Id);
      member("product_id", self.ProductId);
    }
  };

  struct Ledger {
    std::vector<std::string> Receipts;  // The ids of the lasting products that have been bought.
    std::vector<Transaction> Unfinished;

    static void Members(auto& self, auto& member) {
      member("receipts", self.Receipts);
      member("unfinished", self.Unfinished);
    }
  };

  struct Underway {
    Engine::PurchaseEvent Purchase;
    double Since;
  };

  void Open(const std::vector<Engine::ProductDefinition>& catalogue);
  Engine::StoreProduct* Find(const std::string& productId);
  void Pay(Engine::StoreProduct& product);
  void Deliver(const Transaction& transaction);
  void Refuse(const std::string& productId, Engine::PurchaseFailureReason reason);
  // Takes over the changed ledger only if it can be written.
  bool Commit(Ledger ledger);

  const Troubles& _troubles;
  std::vector<Engine::StoreProduct> _products;
  Ledger _ledger;
  std::optional<Underway> _payment;
  std::deque<Underway> _deliveries;
};

}  // namespace Brinehold
