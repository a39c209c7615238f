#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The player's writable data folder. Paths are relative to it and use '/'. Failures throw FileError.
class IFiles {
 public:
  virtual ~IFiles() = default;

  virtual bool Exists(std::string_view path) const = 0;
  virtual std::string Read(std::string_view path) const = 0;
  // Makes the folders on the way. All or nothing: after a failure or a kill the old content is intact.
  virtual void Write(std::string_view path, std::string_view content) = 0;
  virtual void Rename(std::string_view from, std::string_view to) = 0;
  // Removes a file, or a folder with all in it. A missing one is no failure.
  virtual void Remove(std::string_view path) = 0;
  // The sorted names of the files directly in a folder.
  virtual std::vector<std::string> List(std::string_view folder) const = 0;
};

// The baked assets that ship with the game.
class IBundle {
 public:
  virtual ~IBundle() = default;

  virtual std::optional<std::string> Read(std::string_view path) const = 0;
  // The sorted names of the files directly in a folder.
  virtual std::vector<std::string> List(std::string_view folder) const = 0;
};

}  // namespace Engine
