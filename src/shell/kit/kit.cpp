/*
 * Assembles the game's widgets from the builder's rows, columns, stacks and shapes, and returns
 * nodes on which a caller can go on chaining. Surfaces either dress a container that the contents
 * have filled, or make a finished view and then fill the part of it meant for contents. Buttons,
 * lists and tabs come from View and get their texts and icons through setters afterwards, so the
 * refs behind those setters must be set by the time View returns.
 */
#include "shell/kit/kit.h"

#include <cctype>

#include "engine/ui/mask.h"

namespace Brinehold {
namespace {

using Ui::Node;

constexpr Slab::Form CardForm{.Lip = 7};
// The bottom inset adds the lip's 7 units, because Slab draws its face that much shorter than the
// box. The contents then have an equal gap on all sides of the face.
constexpr Ui::Insets CardPadding{Theme::Gap, Theme::Gap, Theme::Gap, Theme::Gap + CardForm.Lip};
constexpr auto Shallows = Engine::Color::Hex(0x49C0D0);
constexpr auto Deeps = Engine::Color::Hex(0x1780AA);
constexpr float DividerThickness = 4;

constexpr float IconToFontSize = 1.5f;
constexpr float ChipHeight = 84;
constexpr Ui::Insets ChipPadding{.Left = 12, .Right = 12};
constexpr Ui::Insets ChipTextMargin{.Left = 4, .Right = 16};
constexpr Engine::Vec2 BadgeOffset{-8, -6};
constexpr float ItemInset = 0.13f;

// Of an icon button's side. The plain marks are bolder than icons, so they are drawn smaller.
constexpr float IconShare = 0.7f;
constexpr float MarkShare = 0.5f;
constexpr float PriceButtonWidth = 284;

// "Drop anchor" and "Button" give "DropAnchorButton".
std::string NameAfter(std::string_view caption, std::string_view kind) {
  std::string name;
  bool startsAWord = true;
  // The letter is unsigned because std::isalnum and std::toupper are undefined for negative
  // values, which bytes beyond ASCII can be in a plain char.
  for (const unsigned char letter : Engine::Text::PlainText(caption)) {
    if (std::isalnum(letter)) name += static_cast<char>(startsAWord ? std::toupper(letter) : letter);
    // Just a space starts a new word. Other marks are dropped without a capital after them, so
    // "Tip-top" gives "Tiptop". An empty caption leaves the kind alone as the name.
    startsAWord = letter == ' ';
  }
  return name.append(kind);
}

Node<Slab> AsCard(Node<Ui::FlowLayout> layout) {
  return layout.Padding(CardPadding).With<Slab>(Theme::Shades{Theme::Card, Theme::CardLip}, CardForm);
}

}  // namespace

Node<WindowFrame> Kit::Window(std::string_view title, const Ui::Contents& contents) {
  WindowFrame& window = *View<WindowFrame>();
  window.SetTitle(title);
  // The contents are built under the body, and the node carries that same body beside the window.
  Inside(window.Body().GetObject(), contents);
  return Node<WindowFrame>{window, &window.Body()};
}

Node<Slab> Kit::Card(const Ui::Contents& contents) { return AsCard(Row(contents).Gap(Theme::Gap)); }

Node<Slab> Kit::CardColumn(const Ui::Contents& contents) {
  return AsCard(Column(contents).Gap(Theme::SmallGap));
}

Node<Ui::Shape> Kit::DarkPanel(const Ui::Contents& contents) {
  return Column(contents)
      .Gap(Theme::SmallGap)
      .Padding(Theme::Gap)
      .With<Ui::Shape>(Theme::Chip, Theme::Radius);
}

Node<Ui::Shape> Kit::Seascape(const Ui::Contents& contents) {
  // The mask and the shape share one radius, so the contents are cropped along the rounded corners
  // that are drawn.
  return Stack(contents)
      .With<Ui::Mask>(Theme::Radius)
      .With<Ui::Shape>(Ui::ShapeStyle{.Top = Shallows, .Bottom = Deeps, .Radius = Theme::Radius});
}

Node<Ui::Shape> Kit::Divider() { return Shape(Theme::CardLip, Ui::FullyRound).Height(DividerThickness); }

Node<ScrollList> Kit::List(std::string_view emptyMessage, const Ui::Contents& contents) {
  ScrollList& list = *View<ScrollList>();
  list.EmptyMessage().SetText(emptyMessage);
  // Items go under the scroller's content and not under the list itself, since ScrollList looks
  // there to decide whether to show the empty message.
  Inside(list.Items(), contents);
  return Node<ScrollList>{list, &list.Scroller().Content().GetRect()};
}

Node<Ui::Label> Kit::Label(Style style, std::string_view text) {
  return Add<Ui::Label>(Theme::TextStyleOf(style), text);
}

Node<Ui::Image> Kit::Icon(const Sprite& icon, float size) { return Image(icon).Size(size); }

Node<IconText> Kit::IconLabel(const Sprite& icon, Style style, std::string_view text) {
  Ref<Ui::Image> image;
  Ref<Ui::Label> label;
  const auto row = Row([&] {
    // The icon follows the text: Style::Hud has size 42, which gives an icon of 63.
    image = Icon(icon, Theme::TextStyleOf(style).Size * IconToFontSize).Hidden(!icon);
    label = Label(style, text);
  });
  // IconText takes its refs here, after the row's lambda has set them.
  return row.Gap(Theme::SmallGap).With<IconText>(image, label);
}

Node<IconText> Kit::Chip(const Sprite& icon, std::string_view text) {
  const auto chip = IconLabel(icon, Style::Hud, text);
  // The label takes the spare width, so a chip made wider than its contents keeps the icon at its
  // side.
  Node<Ui::Label>{chip->Caption()}.Grow().Margin(ChipTextMargin);
  // Half of the minimum height, 42, as the radius makes the ends of the pill semicircles.
  return chip.MinHeight(ChipHeight).Padding(ChipPadding).Background(Theme::Chip, ChipHeight / 2);
}

Node<CountBadge> Kit::Badge() {
  // The pivot is the badge's centre, so the offset moves that centre from the corner and the badge
  // overlaps the edge at any size.
  return View<CountBadge>().Anchor(Ui::Anchor::TopRight, BadgeOffset).Pivot(Ui::Anchor::Center);
}

Node<FramedPicture> Kit::ItemPicture(float size) { return View<FramedPicture>(ItemInset).Size(size); }

Node<FramedPicture> Kit::Portrait(float size) { return View<FramedPicture>(0.0f).Size(size); }

// The class needs its namespace here, because inside Kit the bare name finds this method.
Node<ProgressBar> Kit::ProgressBar(Engine::Color color) { return View<Brinehold::ProgressBar>(color); }

Node<PushButton> Kit::Button(std::string_view text, Tone tone, ButtonSize size) {
  return Button(Sprite{}, text, tone, size);
}

Node<PushButton> Kit::Button(const Sprite& icon, std::string_view text, Tone tone, ButtonSize size) {
  const auto button = View<PushButton>(tone, size).Name(NameAfter(text, "Button"));
  button->SetIcon(icon);
  button->SetText(text);
  return button;
}

Node<PushButton> Kit::IconButton(const Sprite& icon, Tone tone, float side) {
  // The empty caption hides the label and takes away the side padding, so the button can be a true
  // square. The minimums replace those that PushButton::Build set from its metrics.
  const auto button = Button(icon, {}, tone).MinWidth(side).MinHeight(side).Size(side);
  const bool isMark = icon.Address().starts_with("shapes/");
  // Replaces the icon size from the metrics. With a side of 100, an icon gets 70 and a sprite
  // under "shapes/" gets 50.
  button->Icon().GetRect().SetSize(Engine::Vec2{side * (isMark ? MarkShare : IconShare)});
  return button;
}

Node<PushButton> Kit::PriceButton(const Sprite& currency, Tone tone) {
  // The "0" keeps the caption and its side padding in place until a price is set. Name replaces
  // the "0Button" that this text would give.
  const auto button = Button(currency, "0", tone).Name("PriceButton").MinWidth(PriceButtonWidth);
  button->Caption().GetRect().SetGrow(1);
  return button;
}

Node<TabMenu> Kit::Tabs(const Ui::Contents& contents) {
  // TabMenu is attached after the contents are built, because Assemble gathers the headers it
  // finds among the children and a later one would not be in its list.
  return Row(contents).Gap(Theme::Gap).Name("TabMenu").With<TabMenu>();
}

Node<TabMenuItem> Kit::Tab(std::string_view title) {
  const auto tab = View<TabMenuItem>().Name(NameAfter(title, "TabButton")).Grow();
  tab->Title().SetText(title);
  return tab;
}

}  // namespace Brinehold
