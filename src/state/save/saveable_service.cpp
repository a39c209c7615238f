/*
 * Ties a service's life to the SaveManager and fills its model from a saved record or from
 * defaults. Registration is skipped when no manager exists.
 */
#include "state/save/saveable_service.h"

#include "state/save/save_manager.h"

namespace Brinehold {

void SaveableService::Start() {
  if (SaveManager* saves = SaveManager::TryGetInstance()) saves->Register(*this);
}

void SaveableService::OnDestroy() {
  if (SaveManager* saves = SaveManager::TryGetInstance()) saves->Unregister(*this);
}

bool SaveableService::SaveExists() const {
  return SaveManager::InstanceExists() && SaveManager::Instance().SaveWithKeyExists(SaveKey());
}

void SaveableService::LoadOrCreate(const std::function<bool(const std::string&)>& tryRestore) {
  try {
    // A false result, as for a record of another version, falls through to CreateDefault without
    // setting the file aside; only an exception does that.
    if (SaveExists() && tryRestore(SaveManager::Instance().LoadSave(SaveKey()).value_or(""))) return;
  } catch (const std::exception& error) {
    Engine::Log::Error("Unable to load save data, creating a default data set.");
    Engine::Log::Error("{key}: {exception}", SaveKey(), error.what());
    SaveManager::Instance().SetSaveAside(SaveKey());
  }
  CreateDefault();
}

}  // namespace Brinehold
