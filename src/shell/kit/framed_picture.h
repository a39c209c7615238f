#pragma once

#include <string_view>

#include "shell/kit/kit_fwd.h"
#include "state/util/enums.h"

namespace Brinehold {

// A square picture on a tile in its rarity's colour, with room for an amount in its corner.
class FramedPicture final : public Engine::Component {
 public:
  // `inset` is the share of the tile's side that stays free at each edge.
  explicit FramedPicture(float inset) : _inset(inset) {}

  void Build(Kit& ui);

  void Show(const Sprite& picture, Rarity rarity);
  // Markup such as "x12"; empty for none.
  void SetAmount(std::string_view text);

  Ui::Image& Frame() const { return *_frame; }
  Ui::Image& Picture() const { return *_picture; }
  Ui::Label& Amount() const { return *_amount; }

 private:
  float _inset;
  Ref<Ui::Image> _frame;
  Ref<Ui::Image> _picture;
  Ref<Ui::Label> _amount;
};

}  // namespace Brinehold
