#pragma once

#include <set>

#include "platform/clock.h"
#include "platform/files.h"
#include "state/save/save_load_handler.h"
#include "state/util/ordered_map.h"

namespace Brinehold {

// Keeps each save in an enciphered file of its own, "Save/<key>.json".
class FileSaveLoadHandler final : public ISaveLoadHandler {
 public:
  static constexpr char SaveFolderName[] = "Save";

  // The interval is in seconds; 0 switches the periodic passes off.
  FileSaveLoadHandler(Engine::IFiles& files, const Engine::IClock& clock, float saveInterval);

  static std::string PathOf(const std::string& key);

  void Register(ISaveable& saveable) override;
  void Unregister(ISaveable& saveable) override;

  bool IsSaving() const override { return _isSaving; }
  bool CanSave() const override;
  void SetNextSaveDate() override;
  void SaveAll(bool forceSave) override;
  void Save(ISaveable& saveable, bool forceSave) override;

  bool SaveExists(const std::string& key) const override;
  std::optional<std::string> Load(const std::string& key) const override;
  void SetAside(const std::string& key) override;
  void Delete(const std::string& key) override;

 private:
  void MoveUnreadableFile(const std::string& key);

  Engine::IFiles& _files;
  const Engine::IClock& _clock;
  float _saveInterval;
  double _nextSaveTime = 0;  // On the steady clock, which the player cannot set back.
  bool _isSaving = false;
  OrderedMap<std::string, ISaveable*> _saveables;
  // Unreadable files that are still in place. They are not written over until they have been moved.
  std::set<std::string> _unreadableKeys;
};

}  // namespace Brinehold
