#pragma once

#include <string_view>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "shell/kit/kit_fwd.h"
#include "shell/kit/theme.h"

namespace Brinehold {

enum class ButtonSize { Small, Normal, Large };

// A button with an icon, a caption or both. It sinks when pressed, clicks, and goes grey when disabled.
class PushButton final : public Ui::Button {
 public:
  PushButton(Tone tone, ButtonSize size) : _shades(Theme::ShadesOf(tone)), _size(size) {}

  void Build(Kit& ui);

  // An empty caption or icon takes no room.
  void SetText(std::string_view markup);
  void SetIcon(const Sprite& icon);
  void SetTone(Tone tone) { SetShades(Theme::ShadesOf(tone)); }
  // For a colour that the rules choose, such as a hull's paint.
  void SetShades(Theme::Shades shades);

  Ui::Label& Caption() const { return *_caption; }
  Ui::Image& Icon() const { return *_icon; }
  // The row that holds the icon and the caption, and sinks with the face.
  Ui::Rect& Face() const { return *_face; }

 private:
  void Recolor();
  void FollowPress(bool isPressed);

  Theme::Shades _shades;
  ButtonSize _size;
  Ref<Slab> _slab;
  Ref<Ui::Rect> _face;
  Ref<Ui::Image> _icon;
  Ref<Ui::Label> _caption;
  Engine::Tween _rising;
};

}  // namespace Brinehold
