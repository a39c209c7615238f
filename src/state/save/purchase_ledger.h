#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Brinehold {

// The purchases that have been credited, but that the store may still hand over again. While there are
// any, a file of their own holds them together with the player's gems, so that no kill can part a
// purchase from what it bought. It is written before the player's record, and so its gems are the newer.
class PurchaseLedger {
 public:
  static constexpr char SaveKey[] = "Purchases";

  // Reads what the last run left, and gives the gems in it. Nothing when it left no purchase open.
  std::optional<int64_t> Load();
  // Writes the file, or removes it once no purchase is open. Throws Engine::FileError.
  void Save(int64_t gems);

  const std::vector<std::string>& OpenTransactions() const { return _open; }
  // False for a transaction that has been opened before.
  bool Open(const std::string& transactionId);
  void Close(const std::string& transactionId) { std::erase(_open, transactionId); }

 private:
  std::vector<std::string> _open;
  // The closed ones too: a delivery that is already under way can come after the confirmation.
  std::set<std::string> _known;
  bool _hasFile = false;
};

}  // namespace Brinehold
