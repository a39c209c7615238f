/*
 * Build puts the scroller, the message and two fades in place, and LateUpdate derives their
 * visibility from the scroller afresh, so that adding, hiding or scrolling items needs no notice
 * to the list.
 */
#include "shell/kit/scroll_list.h"

#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

constexpr float EmptyHeight = 280;
constexpr float FadeHeight = 44;

}  // namespace

void ScrollList::Build(Kit& ui) {
  _scroller = ui.Scroll().Gap(Theme::Gap);
  _emptyMessage =
      ui.Label(Style::Hint).MinHeight(EmptyHeight).Margin({.Left = Theme::Gap, .Right = Theme::Gap});

  // Untouchable, or the fades would catch touches meant for the items beneath them.
  const auto fade = [&](Engine::Vec2 edge, Engine::Color top, Engine::Color bottom) {
    return ui.Shape(Ui::ShapeStyle{.Top = top, .Bottom = bottom})
        .Anchors({0, edge.y}, {1, edge.y})
        .Pivot(edge)
        .Height(FadeHeight)
        .Untouchable();
  };
  _topFade = fade(Ui::Anchor::Top, Theme::Paper, Theme::Paper.WithAlpha(0));
  _bottomFade = fade(Ui::Anchor::Bottom, Theme::Paper.WithAlpha(0), Theme::Paper);
}

Engine::Object& ScrollList::Items() const { return _scroller->Content().GetObject(); }

void ScrollList::LateUpdate() {
  _emptyMessage->SetActive(_scroller->Content().GetRect().FlowChildren().empty());
  // Scrolled by 22, the fade is at half strength; from 44 on it is full.
  _topFade->SetAlpha(Engine::Clamp01(_scroller->Position() / FadeHeight));
  _bottomFade->SetAlpha(Engine::Clamp01((_scroller->Range() - _scroller->Position()) / FadeHeight));
}

}  // namespace Brinehold
