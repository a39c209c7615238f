#pragma once

#include <filesystem>

#include "platform/files.h"

namespace Brinehold {

// The data folder on a real file system.
class DiskFiles : public Engine::IFiles {
 public:
  explicit DiskFiles(std::filesystem::path root) : _root(std::move(root)) {}

  bool Exists(std::string_view path) const override;
  std::string Read(std::string_view path) const override;
  void Write(std::string_view path, std::string_view content) override;
  void Rename(std::string_view from, std::string_view to) override;
  void Remove(std::string_view path) override;
  std::vector<std::string> List(std::string_view folder) const override;

 private:
  // Throws for a path that leads out of the data folder.
  std::filesystem::path Resolve(std::string_view path) const;

  std::filesystem::path _root;
};

}  // namespace Brinehold
