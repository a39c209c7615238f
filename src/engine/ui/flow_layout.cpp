/*
 * Places children one after another in a row or a column. Measuring and arranging both start with
 * GatherClaims, which refills _claims in the order of Children(), so one index serves both. Widths
 * are settled before heights, because a child's height is measured for a given width.
 */
#include "engine/ui/flow_layout.h"

namespace Engine::Ui {

FlowLayout::FlowLayout(Direction direction)
    : Layout(direction == Horizontal ? Align::Start : Align::Stretch,
             direction == Horizontal ? Align::Center : Align::Start),
      _direction(direction) {}

void FlowLayout::AlignChildren(Align align) {
  SetAlignment(_direction == Horizontal ? Vertical : Horizontal, align);
}

Extent FlowLayout::ContentWidth() {
  if (_direction == Vertical) return WidestChild();
  // A row's claims do not read this width, so its value has no effect.
  GatherClaims(Unlimited);
  return TotalExtent(_claims).Plus(TotalGap());
}

Extent FlowLayout::ContentHeight(float width) {
  GatherClaims(width);
  if (_direction == Vertical) return TotalExtent(_claims).Plus(TotalGap());
  // Each child's height depends on the width it is granted, so the width is shared out first.
  ShareRoom(width - TotalGap(), _claims);
  Extent tallest;
  for (size_t i = 0; i < _claims.size(); ++i)
    tallest.Include(Children()[i]->MeasureHeight(_claims[i].Granted));
  return tallest;
}

void FlowLayout::ArrangeContent(const Box& inner) {
  GatherClaims(inner.Width());
  float spare = inner.Size()[_direction] - TotalGap();
  ShareRoom(spare, _claims);
  for (const Claim& claim : _claims) spare -= claim.Granted;

  const Align justify = Alignment(_direction);
  const bool spreads = justify == Align::Stretch && _claims.size() > 1 && spare > 0;
  // Three children of 60 in a room of 300 with gaps of 10 leave 100 spare. Each gap grows by 50 to
  // 60, the offsets are 0, 120 and 240, and the last child ends at 300. A single child has no gap,
  // and would mean dividing by 0.
  const float gap = Gap()[_direction] + (spreads ? spare / static_cast<float>(_claims.size() - 1) : 0);
  float offset = spreads ? 0 : AlignedOffset(justify, spare);
  for (size_t i = 0; i < _claims.size(); ++i) {
    Rect& child = *Children()[i];
    const Span along{offset, _claims[i].Granted};
    if (_direction == Horizontal) {
      Place(child, inner, along, FitHeight(child, along.Length, inner.Height()));
    } else {
      Place(child, inner, FitWidth(child, inner.Width()), along);
    }
    offset += along.Length + gap;
  }
}

void FlowLayout::GatherClaims(float width) {
  _claims.clear();
  _claims.reserve(Children().size());
  for (Rect* child : Children()) {
    // A column measures at the same fitted width that ArrangeContent places with, so the heights
    // match.
    const Extent needs = _direction == Horizontal ? child->MeasureWidth()
                                                  : child->MeasureHeight(FitWidth(*child, width).Length);
    _claims.push_back({.Needs = needs, .Max = child->LargestSize(_direction), .Grow = child->Grow()});
  }
}

float FlowLayout::TotalGap() const {
  // The size is unsigned, so with no claims the subtraction would wrap to a huge number.
  return _claims.empty() ? 0 : Gap()[_direction] * static_cast<float>(_claims.size() - 1);
}

}  // namespace Engine::Ui
