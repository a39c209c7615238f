/*
 * Builds a window in two layers, a dimmed button over the screen and a framed stack in the safe
 * area, and animates the stack's scale as it opens and closes. The public methods go through the
 * references that Build fills, so Build has to come first. Opening and closing share one tween,
 * which is killed before the next one starts. The margins around the frame are set again on every
 * update, so the window follows a turn of the screen.
 */
#include "shell/kit/window_frame.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "platform/device.h"
#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

namespace Anchor = Ui::Anchor;

constexpr Slab::Form FrameForm{.Radius = 64, .Lip = 14};
constexpr float FrameWidth = 20;
constexpr Ui::Insets PaperPadding{32, 96, 32, 36};

constexpr Slab::Form RibbonForm{.Radius = 30, .Lip = 8};
constexpr Engine::Vec2 RibbonSize{616, 144};
// A ribbon grows with its title up to this width, or less where the close button leaves less room.
constexpr float WidestRibbon = 680;
constexpr float CloseButtonRoom = Theme::TouchSize + Theme::SmallGap;
constexpr float RibbonRise = 62;  // Above the frame.
constexpr float TailSize = 124;
constexpr float TailMargin = 1;  // The clear edge of the tail's picture.
constexpr Engine::Vec2 TailOffset{66, -10};
constexpr Engine::Vec2 CloseButtonOffset{14, 42};

constexpr float TopBarHeight = 200;
constexpr float ShutScale = 0.7f;
constexpr float OpenSeconds = 0.32f;
constexpr float CloseSeconds = 0.2f;

}  // namespace

void WindowFrame::Build(Kit& ui) {
  _backdrop = ui.Shape(Theme::Dim).Name("CloseWindowClickableArea").With<Ui::Button>();
  ui.SafeArea([&] {
    _content = ui.Stack([&] {
                   // The paper's corner radius is the frame's less its width, 64 - 20 = 44, so
                   // both curves share a centre and the wood looks equally wide round the corner.
                   _body = ui.Column()
                               .Gap(Theme::Gap)
                               .Padding(PaperPadding)
                               .Background(Theme::Paper, FrameForm.Radius - FrameWidth);
                   BuildRibbon(ui);
                   _closeButton = ui.IconButton(Sprite{"shapes/cross"}, Tone::Coral)
                                      .Name("CloseButton")
                                      .Anchor(Anchor::TopRight, CloseButtonOffset);
                 })
                   .Name("PopupContent")
                   .Padding({FrameWidth, FrameWidth, FrameWidth, FrameWidth + FrameForm.Lip})
                   .AlignSelf(Ui::Align::Stretch, Ui::Align::Center)
                   .With<Slab>(Theme::ShadesOf(Tone::Wood), FrameForm);
  });
  // Needs both the content and the ribbon, so it comes after they are built.
  SetMaxWidth(Theme::WindowWidth);
  KeepClearOfTopBar();
}

void WindowFrame::BuildRibbon(Kit& ui) {
  const Theme::Shades cloth = Theme::ShadesOf(Tone::Coral);
  const auto tail = [&] { return ui.Image("shapes/ribbon_tail").Size(TailSize).Tint(cloth.Lip); };
  const auto ribbon = [&] {
    // Joins the two tails behind the ribbon. Its lower edge is at -10 + 1 = -9, where the visible
    // part of the tails ends.
    ui.Shape(cloth.Lip)
        .Anchors(Anchor::BottomLeft, Anchor::BottomRight)
        .Pivot(Anchor::Bottom)
        .Height(TailSize / 2)
        .Offset(0, TailOffset.y + TailMargin);
    tail().Anchor(Anchor::BottomLeft, {-TailOffset.x, TailOffset.y});
    // The same picture after a half turn. Its top left corner ends up at the bottom right, so that
    // corner is the pivot, and the tail mirrors the left one.
    tail().Anchor(Anchor::BottomRight, TailOffset).Pivot(Anchor::TopLeft).Rotate(180);
    ui.Stack([&] { _title = ui.Label(Style::Title).Name("TitleText").Height(RibbonSize.y - RibbonForm.Lip); })
        .Padding({.Left = Theme::Gap, .Right = Theme::Gap, .Bottom = RibbonForm.Lip})
        .With<Slab>(cloth, RibbonForm);
  };
  _ribbon = ui.Stack(ribbon).Height(RibbonSize.y).Anchor(Anchor::Top, {0, RibbonRise});
}

void WindowFrame::SetTitle(std::string_view markup) {
  // One line more than there are breaks: "A\nB" gets two lines, an empty title one.
  _title->SetMaxLines(1 + static_cast<int>(std::count(markup.begin(), markup.end(), '\n')));
  _title->SetText(markup);
}

Ui::Box WindowFrame::ScreenBounds() const {
  const Ui::Box frame = _content->WorldBounds();
  const Ui::Box ribbon = _ribbon->WorldBounds();
  return {glm::min(frame.Min, ribbon.Min), glm::max(frame.Max, ribbon.Max)};
}

void WindowFrame::SetMaxWidth(float width) {
  _content->SetMaxSize(Ui::Horizontal, width);
  // The ribbon is centred, so the close button's room is taken off both sides. At a width of 990
  // that leaves 990 - 2 * (14 + 124) = 714, and the limit of 680 holds; at 800 it leaves 524.
  const float widestRibbon = std::min(WidestRibbon, width - 2 * (CloseButtonOffset.x + CloseButtonRoom));
  // Capped as well, so that the least width cannot exceed the greatest in a narrow window.
  _ribbon->SetMinSize(Ui::Horizontal, std::min(RibbonSize.x, widestRibbon));
  _ribbon->SetMaxSize(Ui::Horizontal, widestRibbon);
}

void WindowFrame::OnEnable() {
  // A closing tween that is still running would pull the scale the other way.
  _spring.Kill();
  _content->GetObject().SetLocalScale(ShutScale);
  _spring = Engine::Tweens::Scale(_content->GetObject(), 1, OpenSeconds)
                .SetEase(Engine::Ease::OutBack)
                .IgnoreTimeScale();
}

void WindowFrame::PlayClose() {
  _spring.Kill();
  _spring = Engine::Tweens::Scale(_content->GetObject(), ShutScale, CloseSeconds)
                .SetEase(Engine::Ease::InBack)
                .IgnoreTimeScale();
}

void WindowFrame::Update() { KeepClearOfTopBar(); }

// On an upright screen the top bar may be raised above a window. Battles, which lie on their side, have none.
void WindowFrame::KeepClearOfTopBar() {
  const Engine::IScreen& screen = Engine::CurrentDevice().Screen;
  const bool isUpright = screen.Height() >= screen.Width();
  Ui::Insets margin = Ui::Insets::All(Theme::ScreenMargin);
  // Upright, this is 62 + 200 = 262; on its side, 62 + 28 = 90. A square screen counts as upright.
  margin.Top = RibbonRise + (isUpright ? TopBarHeight : Theme::ScreenMargin);
  _content->Parent()->GetLayout()->SetPadding(margin);
}

}  // namespace Brinehold
