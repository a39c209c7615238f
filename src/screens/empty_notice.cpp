#include "screens/empty_notice.h"

#include <fmt/core.h>

namespace Brinehold {

std::string EmptyNotice(std::string_view pictureAddress, std::string_view message) {
  return fmt::format("<size=500%><sprite name=\"{}\"></size>\n{}", pictureAddress, message);
}

}  // namespace Brinehold
