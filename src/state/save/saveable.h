#pragma once

#include <optional>
#include <string>

namespace Brinehold {

// What the save system needs of something that it keeps in a file.
class ISaveable {
 public:
  virtual ~ISaveable() = default;

  // Unique, and the name of the file.
  virtual std::string SaveKey() const = 0;
  virtual bool IsDirty() const = 0;
  // The record as JSON; nothing when it was never loaded. A save is forced at pause and quit.
  virtual std::optional<std::string> Save(bool forceSave) = 0;
  virtual void SetIsDirty(bool isDirty) = 0;
};

}  // namespace Brinehold
