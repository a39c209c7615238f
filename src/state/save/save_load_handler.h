#pragma once

#include <optional>
#include <string>

#include "state/save/saveable.h"

namespace Brinehold {

// Where saves are kept, and when the next periodic pass is due.
class ISaveLoadHandler {
 public:
  virtual ~ISaveLoadHandler() = default;

  // A saveable must be unregistered before it is destroyed.
  virtual void Register(ISaveable& saveable) = 0;
  // Writes it one last time.
  virtual void Unregister(ISaveable& saveable) = 0;

  virtual bool IsSaving() const = 0;
  // Whether a periodic pass is due.
  virtual bool CanSave() const = 0;
  virtual void SetNextSaveDate() = 0;
  // Unless forced, only what is dirty is written. A failure is logged and leaves the saveable dirty.
  virtual void SaveAll(bool forceSave) = 0;
  virtual void Save(ISaveable& saveable, bool forceSave) = 0;

  // These work for any key, registered or not.
  virtual bool SaveExists(const std::string& key) const = 0;
  // Nothing when there is no such save; throws when there is one that cannot be read.
  virtual std::optional<std::string> Load(const std::string& key) const = 0;
  // Keeps a save that could not be read, out of the way of the next write.
  virtual void SetAside(const std::string& key) = 0;
  virtual void Delete(const std::string& key) = 0;
};

}  // namespace Brinehold
