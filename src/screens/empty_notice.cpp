/*
 * Joins a sprite tag at ten times the text size, a line break and the message.
 */
#include "screens/empty_notice.h"

#include <fmt/core.h>

namespace Brinehold {

std::string EmptyNotice(std::string_view pictureAddress, std::string_view message) {
  return fmt::format("<size=1000%><sprite name=\"{}\"></size>\n{}", pictureAddress, message);
}

}  // namespace Brinehold
