/*
 * Prepares a pooled picture for one use and empties it on return. Setup sets colour and scale anew
 * each time, since an earlier animation may have changed them.
 */
#include "shell/animations/animation_image.h"

#include "engine/ui/image.h"

namespace Brinehold {

void AnimationImage::Setup(Engine::Vec3 position, const Sprite& icon, std::optional<Engine::Vec2> size) {
  Ui::Image& image = Icon();
  image.SetSprite(icon);
  image.SetColor(Engine::Colors::White);
  image.GetRect().SetSize(size.value_or(DefaultSize));
  image.GetRect().LayoutNow();
  GetObject().SetPosition(position);
  GetObject().SetLocalScale(1);
}

void AnimationImage::OnReturnedToPool() {
  SetActive(false);
  // An idle picture in the pool holds on to no sprite.
  Icon().SetSprite({});
}

Ui::Image& AnimationImage::Icon() { return GetObject().GetOrAdd<Ui::Image>(); }

}  // namespace Brinehold
