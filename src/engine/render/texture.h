#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/serial.h"
#include "engine/render/gpu.h"
#include "engine/render/pixels.h"

namespace Engine {

struct Sampling {
  bool Mipmaps = false;
  bool Repeats = false;
};

// A picture that shaders can sample; v = 0 is its top row unless IsBottomUp. Nothing reaches the driver
// before the first Bind, so textures can be made and changed without a context, and outlive a lost one.
class Texture {
 public:
  virtual ~Texture() = default;

  int Width() const { return _width; }
  int Height() const { return _height; }
  Vec2 Size() const { return {_width, _height}; }
  // Textures in the order they were made.
  uint64_t Serial() const { return _serial; }

  // True for what a camera has drawn: v = 0 is the bottom row, and colours are premultiplied.
  virtual bool IsBottomUp() const { return false; }

  // Needs a current context.
  virtual void Bind(int unit) = 0;

  // A PNG or JPEG file of the bundle, decoded only when it is first drawn. Logs an error and gives null
  // if the file is missing or damaged.
  static std::shared_ptr<Texture> Load(const std::string& path, Sampling sampling = {});

 protected:
  Texture(int width, int height) : _width(width), _height(height), _serial(NextSerial()) {}

 private:
  int _width;
  int _height;
  uint64_t _serial;
};

// A texture whose pixels stay in memory and can be changed: a glyph atlas, a sea chart.
class PixelTexture final : public Texture {
 public:
  explicit PixelTexture(Pixels pixels, Sampling sampling = {});

  const Pixels& GetPixels() const { return _pixels; }

  // Copies a patch with as many channels as the texture to (x, y), counted from the top left. What falls
  // outside is cut off. Only the changed rows are sent again.
  void Write(int x, int y, const Pixels& patch);

  void Bind(int unit) override;

 private:
  Pixels _pixels;
  Sampling _sampling;
  GpuHandle _handle{GpuHandle::Kind::Texture};
  int _firstChangedRow = 0;
  int _changedRowsEnd = 0;
};

}  // namespace Engine
