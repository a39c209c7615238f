#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "state/save/record_json.h"
#include "state/save/save_version.h"
#include "state/save/saveable.h"

namespace Brinehold {

// The base of the services that own a part of the player's state. A service loads its model at
// first use, marks itself dirty after a change, and leaves the writing to the SaveManager.
class SaveableService : public Engine::Component, public ISaveable {
 public:
  bool IsDirty() const final { return _isDirty; }
  void SetIsDirty(bool isDirty) final { _isDirty = isDirty; }

  // Fills the model, normally through LoadRecord.
  virtual void LoadData() = 0;

 protected:
  void Start() override;
  void OnDestroy() override;

  virtual void CreateDefault() = 0;

  void MarkAsDirty() { _isDirty = true; }
  bool SaveExists() const;

  // Hands the saved record to restore(const Record&), or else calls CreateDefault: when there is no
  // record of this version, or when reading or restoring it throws. The record has a `saveVersion`.
  template <class Record, class Restore>
  void LoadRecord(Restore restore) {
    LoadOrCreate([&](const std::string& text) {
      const std::optional<Record> record = FromJson<Record>(text);
      if (!record || SaveVersion::IsOutdated(record->saveVersion)) return false;
      restore(*record);
      return true;
    });
  }

 private:
  void LoadOrCreate(const std::function<bool(const std::string&)>& tryRestore);

  bool _isDirty = false;
};

}  // namespace Brinehold
