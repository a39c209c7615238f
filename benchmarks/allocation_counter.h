#pragma once

#include <cstdint>

namespace Benchmarks {

// How often this program has called `new` so far.
int64_t AllocationCount();

}  // namespace Benchmarks
