#pragma once

#include "platform/files.h"

namespace Engine {

// Baked assets that lie in a folder.
class FolderBundle : public IBundle {
 public:
  explicit FolderBundle(std::string root) : _root(std::move(root)) {}

  std::optional<std::string> Read(std::string_view path) const override;
  std::vector<std::string> List(std::string_view folder) const override;

 private:
  std::string _root;
};

}  // namespace Engine
