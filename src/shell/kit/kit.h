#pragma once

#include <string_view>

#include "engine/ui/builder.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/switch.h"
#include "shell/kit/count_badge.h"
#include "shell/kit/framed_picture.h"
#include "shell/kit/icon_text.h"
#include "shell/kit/progress_bar.h"
#include "shell/kit/push_button.h"
#include "shell/kit/scroll_list.h"
#include "shell/kit/slab.h"
#include "shell/kit/tab_menu.h"
#include "shell/kit/theme.h"
#include "shell/kit/window_frame.h"

namespace Brinehold {

// The builder with the game's own widgets; docs/screens.md shows how a view uses it. Texts are markup.
// A control with a caption is named after it ("Drop anchor" gives DropAnchorButton) until Name says
// otherwise.
class Kit : public Ui::Builder {
 public:
  using Builder::Builder;
  template <typename T>
  using Node = Ui::Node<T>;

  // Surfaces.

  // Covers its parent. The contents go into a column on its paper.
  Node<WindowFrame> Window(std::string_view title, const Ui::Contents& contents = {});
  // A raised row, or column, for one entry on paper.
  Node<Slab> Card(const Ui::Contents& contents = {});
  Node<Slab> CardColumn(const Ui::Contents& contents = {});
  // A dark column for outlined text, on paper or over the sea.
  Node<Ui::Shape> DarkPanel(const Ui::Contents& contents = {});
  // A stack on a patch of sea, which crops its contents: the place for a ship or an island.
  Node<Ui::Shape> Seascape(const Ui::Contents& contents = {});
  Node<Ui::Shape> Divider();
  Node<ScrollList> List(std::string_view emptyMessage, const Ui::Contents& contents = {});

  // Things to read.

  Node<Ui::Label> Label(Style style, std::string_view text = {});
  Node<Ui::Image> Icon(const Sprite& icon = {}, float size = Theme::IconSize);
  // An icon with text beside it.
  Node<IconText> IconLabel(const Sprite& icon, Style style, std::string_view text = {});
  // The same in white on a dark pill: a purse, a timer, a toast. The icon may be empty.
  Node<IconText> Chip(const Sprite& icon = {}, std::string_view text = {});
  // On the top right corner of what is being filled, or of `target`.
  Node<CountBadge> Badge();
  Node<CountBadge> Badge(const Engine::Component& target) { return Kit{target}.Badge(); }
  Node<FramedPicture> ItemPicture(float size = Theme::PictureSize);
  Node<FramedPicture> Portrait(float size = Theme::PictureSize);
  // It has no width of its own.
  Node<Brinehold::ProgressBar> ProgressBar(Engine::Color color = Theme::Lime);

  // Buttons.

  Node<PushButton> Button(std::string_view text, Tone tone = Tone::Go, ButtonSize size = ButtonSize::Normal);
  Node<PushButton> Button(const Sprite& icon, std::string_view text, Tone tone = Tone::Go,
                          ButtonSize size = ButtonSize::Normal);
  Node<PushButton> IconButton(const Sprite& icon, Tone tone = Tone::Wood, float side = Theme::TouchSize);
  // A currency's picture and, by SetText, an amount. It is wide enough for prices in a list to line up.
  Node<PushButton> PriceButton(const Sprite& currency = Sprite{"currency/gold"}, Tone tone = Tone::Go);
  // The contents are Tabs, of which the first is selected.
  Node<TabMenu> Tabs(const Ui::Contents& contents);
  Node<TabMenuItem> Tab(std::string_view title);

  // Settings and forms.

  Node<Ui::Switch> Switch();
  Node<Ui::Toggle> Checkbox(std::string_view text = {});
  Node<Ui::Slider> Slider();
  Node<Ui::InputField> TextField(std::string_view placeholder = {});
  Node<Ui::Dropdown> Dropdown();
};

}  // namespace Brinehold
