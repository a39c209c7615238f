/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it on destruction.
 */
#include "hosts/native/temporary_folder.h"

#include <cstdlib>

#include "hosts/common/host_error.h"

namespace Brinehold {

TemporaryFolder::TemporaryFolder() {
  // mkdtemp writes the final name over the X's, so this must be a writable string.
  std::string pattern = std::filesystem::temp_directory_path() / "brinehold-XXXXXX";
  if (!mkdtemp(pattern.data())) throw HostError("Cannot make the folder " + pattern);
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace Brinehold
