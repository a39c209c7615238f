/*
 * Makes random ids and the user names derived from them, and converts colours to and from
 * hexadecimal text. A colour channel is a float from 0 to 1 in memory and two digits in the text,
 * so ToByte and Channel are each other's counterpart.
 */
#include "state/util/helper_extensions.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "platform/device.h"

namespace Brinehold::HelperExtensions {
namespace {

constexpr float ChannelMax = 255.0f;

int ToByte(float channel) {
  // Rounds instead of cutting off, so a byte that Channel turned into a float comes back as the
  // same byte.
  return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * ChannelMax));
}

float Channel(uint32_t rgba, int shift) { return static_cast<float>(rgba >> shift & 0xFF) / ChannelMax; }

}  // namespace

std::string GenerateOnlyDigitsGuid() {
  std::array<uint8_t, 16> bytes{};
  Engine::CurrentDevice().Entropy.Fill(bytes);
  // The version and variant bits of a random GUID.
  bytes[6] = (bytes[6] & 0x0F) | 0x40;
  bytes[8] = (bytes[8] & 0x3F) | 0x80;
  std::string digits;
  // Two places for each byte keep leading zeros, so 16 bytes always give 32 digits.
  for (const uint8_t byte : bytes) digits += fmt::format("{:02x}", byte);
  return digits;
}

std::string GenerateDefaultGuid() {
  std::string guid = GenerateOnlyDigitsGuid();
  // The positions count the hyphens already inserted, so they must go in from left to right. The
  // groups are 8, 4, 4, 4 and 12 digits.
  for (const size_t hyphen : {8, 13, 18, 23}) guid.insert(hyphen, "-");
  return guid;
}

std::string GenerateUsername(std::string_view guid, std::string_view baseName) {
  constexpr size_t DigitsInName = 8;
  // A shorter guid is used whole, and an empty one leaves the base name alone.
  return fmt::format("{}{}", baseName, guid.substr(0, DigitsInName));
}

std::string ToHtmlStringRGBA(Engine::Color color) {
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(color.R), ToByte(color.G), ToByte(color.B),
                     ToByte(color.A));
}

Engine::Color ToColor(std::string_view htmlColorString, Engine::Color defaultValue) {
  if (!htmlColorString.starts_with('#')) return defaultValue;
  std::string digits(htmlColorString.substr(1));
  // A colour without alpha is opaque.
  if (digits.size() == 6) digits += "FF";
  if (digits.size() != 8) return defaultValue;

  uint32_t rgba = 0;
  const char* end = digits.data() + digits.size();
  // Parsing stops at the first character that isn't a hexadecimal digit, so anything short of the
  // end means bad text. Eight digits just fill 32 bits and can't overflow.
  if (std::from_chars(digits.data(), end, rgba, 16).ptr != end) return defaultValue;
  return {Channel(rgba, 24), Channel(rgba, 16), Channel(rgba, 8), Channel(rgba, 0)};
}

}  // namespace Brinehold::HelperExtensions
