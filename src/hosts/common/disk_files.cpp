/*
 * Keeps files under one root folder, with every path going through Resolve first. Write fills a
 * draft beside the target, syncs it and renames it over the target, so a reader finds the old
 * content or the new, never half of it. Failures are thrown as Engine::FileError, except that
 * Exists answers true when it cannot tell and List leaves out what it cannot read.
 */
#include "hosts/common/disk_files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "hosts/common/descriptor.h"

namespace Brinehold {
namespace {

namespace fs = std::filesystem;

// A file has this ending until all of it is on the disk.
constexpr std::string_view DraftSuffix = ".draft";
constexpr mode_t OwnerOnly = 0600;

std::error_code LastError() { return {errno, std::generic_category()}; }

void ThrowOn(std::error_code error, std::string_view action, const fs::path& path) {
  if (error) throw Engine::FileError(fmt::format("Cannot {} {}: {}", action, path.string(), error.message()));
}

std::error_code WriteAndSync(const fs::path& path, std::string_view content) {
  const Descriptor file{open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, OwnerOnly)};
  if (!file) return LastError();
  // One write may take only part of the content: if 4 of 10 bytes went out, the loop goes on with
  // the other 6. A call interrupted by a signal is repeated.
  while (!content.empty()) {
    const ssize_t written = write(file.Get(), content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return LastError();
    content.remove_prefix(static_cast<size_t>(written));
  }
  // The content must be on the disk before the rename, or a power cut could leave the final name
  // on an incomplete file. The error is taken before the descriptor closes, since closing can
  // change errno.
  return fsync(file.Get()) == 0 ? std::error_code{} : LastError();
}

// Makes a rename outlast a power cut. Some file systems cannot, and the file is whole either way.
void SyncFolder(const fs::path& path) {
  if (const Descriptor folder{open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)}) fsync(folder.Get());
}

}  // namespace

bool DiskFiles::Exists(std::string_view path) const {
  // "Cannot tell" must not read as "missing", or a save would be replaced by a new one.
  std::error_code error;
  // The overload with an error code does not throw when the status cannot be read.
  return fs::status(Resolve(path), error).type() != fs::file_type::not_found;
}

std::string DiskFiles::Read(std::string_view path) const {
  const fs::path source = Resolve(path);
  const Descriptor file{open(source.c_str(), O_RDONLY | O_CLOEXEC)};
  if (!file) ThrowOn(LastError(), "read", source);

  std::string content;
  char block[16 * 1024];
  // Zero ends the loop at the end of the file. A failure is -1, which also counts as true, so it
  // is handled inside.
  while (const ssize_t count = read(file.Get(), block, sizeof block)) {
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) ThrowOn(LastError(), "read", source);
    content.append(block, static_cast<size_t>(count));
  }
  return content;
}

void DiskFiles::Write(std::string_view path, std::string_view content) {
  const fs::path target = Resolve(path);
  // The draft for "saves/a" is "saves/a.draft". Being in the same folder, it is on the same file
  // system, which a rename needs.
  const fs::path draft = fs::path{target} += DraftSuffix;

  std::error_code error;
  fs::create_directories(target.parent_path(), error);
  if (!error) error = WriteAndSync(draft, content);
  if (!error) fs::rename(draft, target, error);
  // Each step runs only if the one before succeeded, so the first error is kept. It is a copy, and
  // unlink cannot change it.
  if (error) unlink(draft.c_str());
  ThrowOn(error, "write", target);
  SyncFolder(target.parent_path());
}

void DiskFiles::Rename(std::string_view from, std::string_view to) {
  const fs::path target = Resolve(to);
  std::error_code error;
  fs::create_directories(target.parent_path(), error);
  if (!error) fs::rename(Resolve(from), target, error);
  ThrowOn(error, "rename", Resolve(from));
}

// A folder goes with all it holds, and a missing path is no error.
void DiskFiles::Remove(std::string_view path) {
  if (!Exists(path)) return;
  std::error_code error;
  fs::remove_all(Resolve(path), error);
  ThrowOn(error, "remove", Resolve(path));
}

std::vector<std::string> DiskFiles::List(std::string_view folder) const {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator{Resolve(folder), error}) {
    std::string name = entry.path().filename().string();
    // A draft left behind by a crash is not listed as a file.
    if (entry.is_regular_file(error) && !name.ends_with(DraftSuffix)) names.push_back(std::move(name));
  }
  // The file system promises no order, so sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

fs::path DiskFiles::Resolve(std::string_view path) const {
  const fs::path relative{path};
  // An absolute path would replace the root when joined to it. Whole path parts are compared, so
  // "a/../b" is refused and "a..b" is allowed.
  if (relative.is_absolute() || std::find(relative.begin(), relative.end(), "..") != relative.end()) {
    throw Engine::FileError(fmt::format("{} is outside the data folder", path));
  }
  return _root / relative;
}

}  // namespace Brinehold
