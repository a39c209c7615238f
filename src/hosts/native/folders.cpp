/*
 * Works out the program's folders from the running executable, a build constant and the
 * environment. Only the assets folder is checked for existence; the user folders are returned as
 * bare paths, and nothing here creates them.
 */
#include "hosts/native/folders.h"

#include <fmt/core.h>

#include <cstdlib>

#include "hosts/common/host_error.h"

namespace Brinehold::Folders {
namespace {

namespace fs = std::filesystem;

constexpr char OwnName[] = "brinehold";

fs::path UserFolder(const char* variable, const char* underHome) {
  const char* chosen = std::getenv(variable);
  // A relative value counts as unset, as the XDG rules demand, and HOME is tried instead.
  if (chosen && fs::path{chosen}.is_absolute()) return fs::path{chosen} / OwnName;
  const char* home = std::getenv("HOME");
  if (!home) throw HostError(fmt::format("Neither {} nor HOME is set", variable));
  return fs::path{home} / underHome / OwnName;
}

}  // namespace

fs::path Assets() {
  std::error_code error;
  const fs::path besideProgram = fs::read_symlink("/proc/self/exe", error).parent_path() / "assets";
  // The error-code overload answers false instead of throwing, so the second folder still gets its
  // turn.
  for (const fs::path& folder : {besideProgram, fs::path{BRINEHOLD_ASSET_DIR}}) {
    if (fs::is_directory(folder, error)) return folder;
  }
  throw HostError(fmt::format("The assets are missing: there is no folder {}", besideProgram.string()));
}

fs::path UserData() { return UserFolder("XDG_DATA_HOME", ".local/share"); }

fs::path UserConfig() { return UserFolder("XDG_CONFIG_HOME", ".config"); }

}  // namespace Brinehold::Folders
