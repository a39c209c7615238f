/*
 * Turns a target back into script words, such as 12 40, @Tile or "Buy" beside "Rope".
 */
#include "hosts/targets/target.h"

#include <fmt/core.h>

namespace Brinehold::Drive {

std::string Target::Describe() const {
  if (By == Kind::Point) return fmt::format("{} {}", X, Y);
  const std::string what = By == Kind::Name ? "@" + Text : '"' + Text + '"';
  return Beside.empty() ? what : fmt::format("{} beside \"{}\"", what, Beside);
}

}  // namespace Brinehold::Drive
