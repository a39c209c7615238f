/*
 * Feeds generated pictures to the sprite atlas through the bundle's patches, then checks how they
 * are packed into shared textures and how failures are logged.
 */
#include "engine/ui/sprite_atlas.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/render/pixels.h"
#include "support/test_world.h"

namespace Engine::Ui {
namespace {

class SpriteAtlasTest : public testing::Test, public TestWorld {
 protected:
  const SpriteFrame& Add(int width, int height) {
    // The count of patches grows with each call, so every picture gets an address of its own and
    // the atlas cannot answer with an earlier one.
    const std::string address = "made/" + std::to_string(Bundle.Patches.size());
    std::string& file = _files[{width, height}];
    if (file.empty()) file = EncodePng(Pixels(width, height));
    Bundle.Patches["pictures/" + address + ".png"] = file;
    return *World::Get<SpriteAtlas>().Find(Sprite{address});
  }

 private:
  std::map<std::pair<int, int>, std::string> _files;
};

TEST_F(SpriteAtlasTest, SmallPicturesShareFullPagesWithoutTouching) {
  std::vector<std::pair<Texture*, Box>> placed;
  std::set<Texture*> pages;
  for (int i = 0; i < 120; ++i) {
    const SpriteFrame& frame = i % 3 ? Add(256, 250) : Add(61, 130);
    // A frame's Uv may run backwards along an axis, so its corners are sorted before the boxes are
    // compared.
    const Box area{glm::min(frame.Uv.Min, frame.Uv.Max), glm::max(frame.Uv.Min, frame.Uv.Max)};
    const Box page{{0, 0}, {1, 1}};
    ASSERT_TRUE(page.Contains(area.Min) && page.Contains(area.Max)) << i;
    for (const auto& [texture, other] : placed)
      ASSERT_FALSE(texture == frame.Page.get() && other.Overlaps(area)) << i;
    placed.emplace_back(frame.Page.get(), area);
    pages.insert(frame.Page.get());
  }
  EXPECT_EQ(pages.size(), 2u);
  // One pixel wider than the widest picture above, and it no longer goes onto their pages.
  EXPECT_FALSE(pages.contains(Add(257, 10).Page.get()));
}

TEST_F(SpriteAtlasTest, AMissingOrDamagedPictureIsNamedOnce) {
  Bundle.Patches["pictures/made/torn.png"] = "not a picture";
  for (const char* address : {"made/torn", "made/absent"}) {
    EXPECT_FALSE(World::Get<SpriteAtlas>().Find(Sprite{address}));
    EXPECT_TRUE(Logged.Take(address));
    // The second request fails just as the first did, but must leave no new line in the log.
    EXPECT_FALSE(World::Get<SpriteAtlas>().Find(Sprite{address}));
    EXPECT_FALSE(Logged.Take(address));
  }
}

}  // namespace
}  // namespace Engine::Ui
