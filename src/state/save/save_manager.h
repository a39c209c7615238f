#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "state/save/save_load_handler.h"
#include "state/save/save_version.h"
#include "state/util/singleton.h"

namespace Brinehold {

// Writes the dirty services every few seconds, and all loaded ones when the app is paused or ends.
// On waking it deletes the saves of any other version of the game.
class SaveManager : public LastingSingleton<SaveManager> {
 public:
  static constexpr const char* Version = SaveVersion::Current;
  static constexpr char SaveCompatibilityKey[] = "SaveCompatibilityVersion";
  static constexpr float SaveIntervalSeconds = 3;

  static bool IsSaveOutdated(std::string_view saveVersion) { return SaveVersion::IsOutdated(saveVersion); }

  void Register(ISaveable& saveable) { SaveLoadHandler().Register(saveable); }
  void Unregister(ISaveable& saveable) { SaveLoadHandler().Unregister(saveable); }

  bool SaveWithKeyExists(const std::string& key) { return SaveLoadHandler().SaveExists(key); }
  // The deciphered text; nothing when there is no such file.
  std::optional<std::string> LoadSave(const std::string& key) { return SaveLoadHandler().Load(key); }
  // Keeps a file that could not be read from being written over.
  void SetSaveAside(const std::string& key) { SaveLoadHandler().SetAside(key); }
  // Also stops saving it.
  void DeleteSave(const ISaveable& saveable) { SaveLoadHandler().Delete(saveable.SaveKey()); }

  // One pass: over the dirty services, or when forced over all that are loaded.
  void Save(bool forceSave);

  // Raised before a forced pass: the last chance to put into a record what must not be lost.
  Engine::Event<> OnForcedSaveStarting;

 private:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  ISaveLoadHandler& SaveLoadHandler();

  std::unique_ptr<ISaveLoadHandler> _saveLoadHandler;
};

}  // namespace Brinehold
