#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/box.h"

namespace Engine::Ui {

// A texture that small pictures are packed into, on shelves. They are decoded only when it is drawn.
class AtlasPage final : public Texture {
 public:
  static constexpr int Side = 2048;

  AtlasPage() : Texture(Side, Side) {}

  // Finds room for a file of the bundle and gives its texture coordinates; nothing if the page is full.
  std::optional<Box> Add(const std::string& path, PictureSize size);

  void Bind(int unit) override;

 private:
  struct Shelf {
    int Top;
    int Height;
    int UsedWidth = 0;
  };
  struct Pending {
    std::string Path;
    int Left;
    int Top;
  };

  Shelf* FindShelf(int width, int height);

  std::vector<Shelf> _shelves;
  std::vector<Pending> _pending;
  std::optional<PixelTexture> _pixels;
};

}  // namespace Engine::Ui
