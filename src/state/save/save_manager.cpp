#include "state/save/save_manager.h"

#include "platform/device.h"
#include "state/save/file_save_load_handler.h"

namespace Brinehold {

using namespace Engine;

namespace {

// Preferences that could not be read say nothing of the saves, which are then kept: each record carries its
// own version, and one of another version loads as new.
void DeleteIncompatibleSaves(Device& device) {
  if (device.Preferences.GetString(SaveManager::SaveCompatibilityKey) == SaveManager::Version) return;
  if (!device.Preferences.WereLost()) {
    Console::Warning("Save data version incompatible or no version found. Deleting all saved data.");
    try {
      device.Files.Remove(FileSaveLoadHandler::SaveFolderName);
    } catch (const FileError& error) {
      // What is left does no harm, for the same reason.
      Log::Error("Could not delete the old saves. Message {message}", error.what());
    }
  }
  // Flushed now, or a kill would lose the version and the next launch would delete the new saves.
  device.Preferences.SetString(SaveManager::SaveCompatibilityKey, SaveManager::Version);
  device.Preferences.Flush();
}

}  // namespace

void SaveManager::Save(bool forceSave) {
  if (forceSave) OnForcedSaveStarting.Raise();
  // Should the flush of the version have failed, no save is safe until it has been made good.
  CurrentDevice().Preferences.Flush();
  SaveLoadHandler().SaveAll(forceSave);
}

void SaveManager::Awake() {
  LastingSingleton::Awake();
  DeleteIncompatibleSaves(CurrentDevice());
}

void SaveManager::Update() {
  if (SaveLoadHandler().CanSave()) Save(false);
}

void SaveManager::OnApplicationPause(bool paused) {
  if (paused) Save(true);
}

// Here every service is still alive, which the player's quit stamp needs.
void SaveManager::OnApplicationQuit() { Save(true); }

// Without the event: its subscribers may have been taken down already.
void SaveManager::OnDestroy() {
  SaveLoadHandler().SaveAll(true);
  LastingSingleton::OnDestroy();
}

ISaveLoadHandler& SaveManager::SaveLoadHandler() {
  if (!_saveLoadHandler) {
    Device& device = CurrentDevice();
    _saveLoadHandler = std::make_unique<FileSaveLoadHandler>(device.Files, device.Clock, SaveIntervalSeconds);
  }
  return *_saveLoadHandler;
}

}  // namespace Brinehold
