/*
 * Loads a picture when its sprite is first asked for and remembers the outcome by address. Large
 * pictures get a texture of their own, and small ones go into the open page. When that is full a
 * new page replaces it, and the old one lives on through the frames that share it.
 */
#include "engine/ui/sprite_atlas.h"

#include "engine/core/log.h"
#include "engine/ui/atlas_page.h"
#include "platform/device.h"

namespace Engine::Ui {

Box SpriteFrame::FittedInto(const Box& room) const {
  // The tighter side decides: a 200 by 100 picture in a room of 100 by 100 becomes 100 by 50.
  return Box::Around(room.Center(), Size * std::min(room.Width() / Size.x, room.Height() / Size.y));
}

const SpriteFrame* SpriteAtlas::Find(const Sprite& sprite) {
  if (!sprite) return nullptr;
  auto known = _frames.find(sprite.Address());
  // A failure is stored too, as an empty optional, so it is not loaded again. Pointers to the
  // map's elements survive later insertions.
  if (known == _frames.end()) known = _frames.emplace(sprite.Address(), Load(sprite.Address())).first;
  return known->second ? &*known->second : nullptr;
}

std::optional<SpriteFrame> SpriteAtlas::Load(const std::string& address) {
  for (const char* extension : {".png", ".jpg"}) {
    const std::string path = "pictures/" + address + extension;
    const std::optional<std::string> file = CurrentDevice().Bundle.Read(path);
    const std::optional<PictureSize> size = file ? MeasurePicture(*file) : std::nullopt;
    if (!size) continue;

    const Vec2 pixels{size->Width, size->Height};
    if (std::max(size->Width, size->Height) > LargestPackedSide) {
      const std::shared_ptr<Texture> texture = Texture::Load(path, {.Mipmaps = true});
      if (!texture) return std::nullopt;
      return SpriteFrame{texture, Box{{0, 1}, {1, 0}}, pixels};
    }
    std::optional<Box> uv = _openPage ? _openPage->Add(path, *size) : std::nullopt;
    if (!uv) {
      _openPage = std::make_shared<AtlasPage>();
      uv = _openPage->Add(path, *size);
    }
    return SpriteFrame{_openPage, *uv, pixels};
  }
  Log::Error("The picture {address} is missing or damaged", address);
  return std::nullopt;
}

}  // namespace Engine::Ui
