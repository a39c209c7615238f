#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Brinehold {

// Rounds up to a whole amount, stopping at the ends of the type's range. Not a number gives 0.
template <class Integer>
Integer CeilTo(float value) {
  if (std::isnan(value)) return 0;
  using Limits = std::numeric_limits<Integer>;
  static_assert(Limits::digits <= std::numeric_limits<double>::digits);
  return static_cast<Integer>(std::clamp<double>(std::ceil(value), Limits::min(), Limits::max()));
}

}  // namespace Brinehold
