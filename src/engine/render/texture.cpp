/*
 * Brings pictures to the driver when they are first bound. A texture loaded from a file keeps the
 * compressed bytes and decodes them in Bind, while a PixelTexture keeps its pixels and gathers the
 * rows changed by Write until the next Bind. Both can thus fill an empty handle again from memory,
 * through Upload.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/gl_texture.h"
#include "platform/device.h"

namespace Engine {
namespace {

GLenum FormatOf(const Pixels& pixels) { return pixels.Channels == Pixels::Grey ? GL_RED : GL_RGBA; }

void Upload(GpuHandle& handle, int unit, const Pixels& pixels, Sampling sampling) {
  Gpu::CreateTexture(handle, unit, sampling);
  // Rows are packed without padding. By default GL expects each to start at a multiple of 4 bytes,
  // and would take a grey row of 5 pixels to be 8 bytes long.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, pixels.Channels == Pixels::Grey ? GL_R8 : GL_RGBA8, pixels.Width,
               pixels.Height, 0, FormatOf(pixels), GL_UNSIGNED_BYTE, pixels.Bytes.data());
  if (sampling.Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void ReportDamage(const std::string& path) { Log::Error("The picture {path} is missing or damaged", path); }

// Keeps the compressed file, which is small, to make the texture from whenever it is needed.
class FileTexture final : public Texture {
 public:
  FileTexture(std::string path, std::string file, PictureSize size, Sampling sampling)
      : Texture(size.Width, size.Height),
        _path(std::move(path)),
        _file(std::move(file)),
        _sampling(sampling) {}

  void Bind(int unit) override {
    if (_handle) return Gpu::BindTexture(unit, _handle.Name());
    std::optional<Pixels> pixels = DecodePicture(_file);
    if (!pixels) {
      ReportDamage(_path);
      // One transparent pixel stands in for the damaged picture. It fills the handle, so later
      // binds neither decode nor log again; Width and Height still give the measured size.
      pixels.emplace(1, 1);
    }
    Upload(_handle, unit, *pixels, _sampling);
  }

 private:
  std::string _path;
  std::string _file;
  Sampling _sampling;
  GpuHandle _handle{GpuHandle::Kind::Texture};
};

}  // namespace

std::shared_ptr<Texture> Texture::Load(const std::string& path, Sampling sampling) {
  std::optional<std::string> file = CurrentDevice().Bundle.Read(path);
  // Measuring gives the size without keeping any decoded pixels. Damage that it does not notice
  // comes out in Bind.
  const std::optional<PictureSize> size = file ? MeasurePicture(*file) : std::nullopt;
  if (!size) {
    ReportDamage(path);
    return nullptr;
  }
  return std::make_shared<FileTexture>(path, std::move(*file), *size, sampling);
}

PixelTexture::PixelTexture(Pixels pixels, Sampling sampling)
    : Texture(pixels.Width, pixels.Height), _pixels(std::move(pixels)), _sampling(sampling) {}

void PixelTexture::Write(int x, int y, const Pixels& patch) {
  // Clips the patch to the texture. A patch 10 wide written at x = -3 to a wide enough texture
  // covers columns 0 to 6, read from the patch's column 3 on.
  const int left = std::max(x, 0);
  const int right = std::min(x + patch.Width, Width());
  const int top = std::max(y, 0);
  const int bottom = std::min(y + patch.Height, Height());
  if (left >= right || top >= bottom || patch.Channels != _pixels.Channels) return;

  for (int row = top; row < bottom; ++row) {
    std::copy_n(patch.At(left - x, row - y), (right - left) * patch.Channels, _pixels.At(left, row));
  }
  // One range covers all changes since the last Bind, and an end of 0 stands for none. Writing
  // rows 2 to 4 and then 8 to 10 gives 2 up to 11, so the rows between are sent as well.
  _firstChangedRow = _changedRowsEnd == 0 ? top : std::min(_firstChangedRow, top);
  _changedRowsEnd = std::max(_changedRowsEnd, bottom);
}

void PixelTexture::Bind(int unit) {
  // Cleared before the handle is looked at, because a first upload sends the whole picture and
  // with it any waiting changes.
  const int changedRowsEnd = std::exchange(_changedRowsEnd, 0);
  if (!_handle) return Upload(_handle, unit, _pixels, _sampling);

  if (changedRowsEnd == 0) return Gpu::BindTexture(unit, _handle.Name());
  Gpu::ChangeTexture(unit, _handle.Name());
  // Whole rows go out, even for a narrow patch, because they lie next to each other in memory and
  // need no further unpacking settings.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _firstChangedRow, Width(), changedRowsEnd - _firstChangedRow,
                  FormatOf(_pixels), GL_UNSIGNED_BYTE, _pixels.At(0, _firstChangedRow));
  if (_sampling.Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace Engine
