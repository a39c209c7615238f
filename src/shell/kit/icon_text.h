#pragma once

#include <string_view>

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// The icon and the label of a row that Kit::Chip or Kit::IconLabel has made.
class IconText final : public Engine::Component {
 public:
  IconText(Ref<Ui::Image> icon, Ref<Ui::Label> caption)
      : _icon(std::move(icon)), _caption(std::move(caption)) {}

  void SetText(std::string_view markup);
  // An empty icon takes no room.
  void SetIcon(const Sprite& icon);

  Ui::Image& Icon() const { return *_icon; }
  Ui::Label& Caption() const { return *_caption; }

 private:
  Ref<Ui::Image> _icon;
  Ref<Ui::Label> _caption;
};

}  // namespace Brinehold
