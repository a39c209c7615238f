/*
 * Turns PNG and JPEG files in memory into pixels, and pixels into PNG, through stb. Its
 * implementation is compiled here, so the defines must stand before the includes that they
 * configure. Failure shows as an empty optional or an empty string.
 */
#include "engine/render/pixels.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 4096  // Map tiles come from the network: bound what one can claim.
#include <stb/stb_image.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include <algorithm>

namespace Engine {
namespace {

const stbi_uc* BytesOf(std::string_view file) { return reinterpret_cast<const stbi_uc*>(file.data()); }

}  // namespace

// RowSize is called while the members are being set up, so those it reads must be declared before
// Bytes.
Pixels::Pixels(int width, int height, int channels)
    : Width(width), Height(height), Channels(channels), Bytes(RowSize() * height) {}

std::optional<PictureSize> MeasurePicture(std::string_view file) {
  PictureSize size;
  if (!stbi_info_from_memory(BytesOf(file), static_cast<int>(file.size()), &size.Width, &size.Height,
                             nullptr)) {
    return std::nullopt;
  }
  return size;
}

std::optional<Pixels> DecodePicture(std::string_view file) {
  PictureSize size;
  // Asking for four channels makes stb expand any file to width x height x 4 bytes. The copy below
  // counts on that, as it takes its length from Bytes and not from stb.
  stbi_uc* decoded = stbi_load_from_memory(BytesOf(file), static_cast<int>(file.size()), &size.Width,
                                           &size.Height, nullptr, Pixels::Rgba);
  if (!decoded) return std::nullopt;
  Pixels pixels(size.Width, size.Height);
  std::copy_n(decoded, pixels.Bytes.size(), pixels.Bytes.begin());
  stbi_image_free(decoded);
  return pixels;
}

std::string EncodePng(const Pixels& pixels) {
  std::string file;
  if (pixels.IsEmpty()) return file;
  // Captures nothing, as stb takes a plain function pointer; the string travels as the context
  // argument.
  const auto append = [](void* target, void* data, int size) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
  };
  stbi_write_png_to_func(append, &file, pixels.Width, pixels.Height, pixels.Channels, pixels.Bytes.data(),
                         static_cast<int>(pixels.RowSize()));
  return file;
}

}  // namespace Engine
