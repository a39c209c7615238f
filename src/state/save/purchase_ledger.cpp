/*
 * Keeps open purchases and the gem balance in one encrypted file, so the two are written together.
 * Load fills the ids from the last run, Open and Close change them in memory, and a later Save
 * puts the result on disk.
 */
#include "state/save/purchase_ledger.h"

#include "engine/core/log.h"
#include "platform/device.h"
#include "state/save/des_crypto.h"
#include "state/save/file_save_load_handler.h"
#include "state/save/record_json.h"
#include "state/save/save_manager.h"

namespace Brinehold {
namespace {

struct PurchasesDTO {
  std::vector<std::string> transactions;
  int64_t gems = 0;

  // Without Required, a missing gems would read as 0 and Load would return that as a real balance.
  static void Members(auto& self, auto& member) {
    member.Required("transactions", self.transactions);
    member.Required("gems", self.gems);
  }
};

}  // namespace

std::optional<int64_t> PurchaseLedger::Load() {
  SaveManager* saves = SaveManager::TryGetInstance();
  _hasFile = saves && saves->SaveWithKeyExists(SaveKey);
  if (!_hasFile) return std::nullopt;
  try {
    const std::optional<PurchasesDTO> record = FromJson<PurchasesDTO>(saves->LoadSave(SaveKey).value_or(""));
    if (!record) return std::nullopt;
    _open = record->transactions;
    _known.insert(_open.begin(), _open.end());
    return record->gems;
  } catch (const std::exception& error) {
    // The worst that follows is that an open purchase is credited again.
    Engine::Log::Error("Unable to load the open purchases. Message {message}", error.what());
    return std::nullopt;
  }
}

void PurchaseLedger::Save(int64_t gems) {
  Engine::IFiles& files = Engine::CurrentDevice().Files;
  const std::string path = FileSaveLoadHandler::PathOf(SaveKey);
  if (!_open.empty()) {
    // Set before the write, so that a file left by a failed write is still removed later.
    _hasFile = true;
    files.Write(path, DESCrypto::Encrypt(ToJson(PurchasesDTO{_open, gems})));
  } else if (_hasFile) {
    // The flag is cleared after the removal; if that throws, the next Save with nothing open tries
    // again.
    files.Remove(path);
    _hasFile = false;
  }
}

bool PurchaseLedger::Open(const std::string& transactionId) {
  if (!_known.insert(transactionId).second) return false;
  _open.push_back(transactionId);
  return true;
}

}  // namespace Brinehold
