/*
 * Writes a target as a script would: X Y, @Name or quoted text.
 */
#include "hosts/headless/drive/target.h"

#include <fmt/core.h>

namespace Brinehold::Drive {

std::string Target::Describe() const {
  if (By == Kind::Point) return fmt::format("{} {}", X, Y);
  return By == Kind::Name ? "@" + Text : '"' + Text + '"';
}

}  // namespace Brinehold::Drive
