#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A picture in memory: one byte to a channel, top row first.
struct Pixels {
  static constexpr int Grey = 1;
  static constexpr int Rgba = 4;

  Pixels() = default;
  // Filled with zeros.
  Pixels(int width, int height, int channels = Rgba);

  bool IsEmpty() const { return Bytes.empty(); }
  size_t RowSize() const { return static_cast<size_t>(Width) * Channels; }
  uint8_t* At(int x, int y) { return Bytes.data() + y * RowSize() + x * Channels; }
  const uint8_t* At(int x, int y) const { return Bytes.data() + y * RowSize() + x * Channels; }

  int Width = 0;
  int Height = 0;
  int Channels = Rgba;
  std::vector<uint8_t> Bytes;
};

struct PictureSize {
  int Width = 0;
  int Height = 0;
};

// Both take the content of a PNG or JPEG file, and give nothing if it is damaged or absurdly large.
std::optional<PictureSize> MeasurePicture(std::string_view file);
std::optional<Pixels> DecodePicture(std::string_view file);

// The content of a PNG file; empty for an empty picture.
std::string EncodePng(const Pixels& pixels);

}  // namespace Engine
