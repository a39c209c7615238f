/*
 * Supplies time and random bytes from the C and C++ libraries. Wall time comes from the system
 * clock, which can be set back, so spans are to be measured with the steady one.
 */
#include "hosts/common/system_parts.h"

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <limits>

#include "hosts/common/host_error.h"

namespace Brinehold {

namespace chrono = std::chrono;

Engine::UtcTime SystemClock::UtcNow() const {
  return chrono::time_point_cast<chrono::microseconds>(chrono::system_clock::now());
}

chrono::seconds SystemClock::UtcOffset(Engine::UtcTime at) const {
  // The browser's time_t has 32 bits; a date beyond it takes the offset of the nearest one within.
  const int64_t seconds = chrono::floor<chrono::seconds>(at.time_since_epoch()).count();
  // A date before 1970 takes the offset of the first second of 1970.
  const auto moment =
      static_cast<time_t>(std::clamp<int64_t>(seconds, 0, std::numeric_limits<time_t>::max()));
  std::tm local{};
  // A failed conversion counts as UTC.
  return chrono::seconds{localtime_r(&moment, &local) ? local.tm_gmtoff : 0};
}

double SystemClock::SteadySeconds() const {
  return chrono::duration<double>{chrono::steady_clock::now().time_since_epoch()}.count();
}

void SystemEntropy::Fill(std::span<uint8_t> bytes) {
  // getentropy refuses more than 256 bytes at once, so 600 bytes take calls of 256, 256 and 88.
  constexpr size_t MostInOneCall = 256;
  while (!bytes.empty()) {
    const size_t count = std::min(bytes.size(), MostInOneCall);
    if (getentropy(bytes.data(), count) != 0) throw HostError("The system gives no random numbers");
    bytes = bytes.subspan(count);
  }
}

}  // namespace Brinehold
