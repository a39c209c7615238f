/*
 * Reads assets straight from disk on each call, and reports failure by an empty result.
 */
#include "platform/folder_bundle.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace Engine {

namespace fs = std::filesystem;

std::optional<std::string> FolderBundle::Read(std::string_view path) const {
  const fs::path file = fs::path{_root} / path;
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string content(static_cast<size_t>(size), '\0');
  std::ifstream stream{file, std::ios::binary};
  // A file that yields fewer bytes than its size promised counts as unreadable; an empty one gives
  // an empty string.
  if (!stream.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return content;
}

std::vector<std::string> FolderBundle::List(std::string_view folder) const {
  std::vector<std::string> names;
  std::error_code error;
  // A folder that can't be opened gives an iterator already at its end, hence an empty list.
  for (const auto& entry : fs::directory_iterator{fs::path{_root} / folder, error}) {
    if (entry.is_regular_file(error)) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace Engine
