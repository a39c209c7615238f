/*
 * Writes registered objects to enciphered files when they are dirty or the save is forced, and
 * reads the files back as text. The map holds plain pointers by save key, so an object must stay
 * alive until it is unregistered or its key is deleted. SaveAll walks the map and restarts the
 * interval, and Save does the work for one object. Keys of unreadable files are remembered, and
 * Save moves such a file away before it writes.
 */
#include "state/save/file_save_load_handler.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "state/save/des_crypto.h"

namespace Brinehold {

using namespace Engine;

FileSaveLoadHandler::FileSaveLoadHandler(IFiles& files, const IClock& clock, float saveInterval)
    : _files(files), _clock(clock), _saveInterval(saveInterval) {
  SetNextSaveDate();
}

std::string FileSaveLoadHandler::PathOf(const std::string& key) {
  return fmt::format("{}/{}.json", SaveFolderName, key);
}

void FileSaveLoadHandler::Register(ISaveable& saveable) {
  if (!_saveables.emplace(saveable.SaveKey(), &saveable).second) {
    Log::Information("The ISaveable {key} has already been registed", saveable.SaveKey());
    return;
  }
  // Makes the next pass consider the object even if nothing in it has changed.
  saveable.SetIsDirty(true);
}

void FileSaveLoadHandler::Unregister(ISaveable& saveable) {
  const auto entry = _saveables.find(saveable.SaveKey());
  // An object that Register turned down shares its key with the registered one, and must not
  // remove that one's entry.
  if (entry == _saveables.end() || entry->second != &saveable) return;
  _saveables.erase(entry);
  // Even when it has no file yet: nothing can write it after this.
  Save(saveable, true);
}

bool FileSaveLoadHandler::CanSave() const {
  // An interval of 0 needs its own test, because the next save time would otherwise be reached at
  // once.
  return !_isSaving && _saveInterval > 0 && _clock.SteadySeconds() >= _nextSaveTime;
}

void FileSaveLoadHandler::SetNextSaveDate() { _nextSaveTime = _clock.SteadySeconds() + _saveInterval; }

void FileSaveLoadHandler::SaveAll(bool forceSave) {
  if (_isSaving) return;
  // Stops a nested SaveAll, for example from within an object's own Save. A std::exception from
  // writing one object is caught in Save, so the pass goes on to the others.
  _isSaving = true;
  for (const auto& [key, saveable] : _saveables) Save(*saveable, forceSave);
  SetNextSaveDate();
  _isSaving = false;
}

void FileSaveLoadHandler::Save(ISaveable& saveable, bool forceSave) {
  if (!saveable.IsDirty() && !forceSave) return;
  const std::string key = saveable.SaveKey();
  try {
    const std::optional<std::string> text = saveable.Save(forceSave);
    if (!text) return;
    // If the move throws, the write below is skipped: the unreadable file stays in place and the
    // object stays dirty.
    if (_unreadableKeys.contains(key)) MoveUnreadableFile(key);
    _files.Write(PathOf(key), DESCrypto::Encrypt(*text));
    saveable.SetIsDirty(false);
    Log::Information("Saved: {key}", key);
  } catch (const std::exception& error) {
    // A forced save may have begun with an object that was not dirty; marking it lets the next
    // pass try again.
    saveable.SetIsDirty(true);
    Log::Error("An exception occured while saving {key}. Message {message}", key, error.what());
  }
}

bool FileSaveLoadHandler::SaveExists(const std::string& key) const { return _files.Exists(PathOf(key)); }

std::optional<std::string> FileSaveLoadHandler::Load(const std::string& key) const {
  if (!SaveExists(key)) return std::nullopt;
  return DESCrypto::Decrypt(_files.Read(PathOf(key)));
}

void FileSaveLoadHandler::SetAside(const std::string& key) {
  // Listed before the move, so that after a failed move the key is still known and Save tries the
  // move again.
  _unreadableKeys.insert(key);
  try {
    MoveUnreadableFile(key);
  } catch (const FileError& error) {
    Log::Error("Could not set the save file {path} aside. Message {message}", PathOf(key), error.what());
  }
}

// To "<key>.json.unreadable-1", or the next free number.
void FileSaveLoadHandler::MoveUnreadableFile(const std::string& key) {
  if (SaveExists(key)) {
    std::string refuge;
    int number = 0;
    do {
      refuge = fmt::format("{}.unreadable-{}", PathOf(key), ++number);
    } while (_files.Exists(refuge));
    _files.Rename(PathOf(key), refuge);
  }
  _unreadableKeys.erase(key);
}

void FileSaveLoadHandler::Delete(const std::string& key) {
  if (SaveExists(key)) {
    _files.Remove(PathOf(key));
  } else {
    Log::Warning("Could not delete save file because it does not exist: {path}", PathOf(key));
  }
  // Dropped without a last save, unlike in Unregister, since that would write the deleted file
  // anew.
  _saveables.erase(key);
}

}  // namespace Brinehold
