/*
 * Measures a container's children and fits them inside its padding. The public calls add or take
 * off the padding around the content methods that a subclass supplies, and those can use the
 * helpers here to fit and place single children. Setters ask for a new layout only when a value
 * really changes.
 */
#include "engine/ui/layout.h"

namespace Engine::Ui {

void Layout::SetPadding(const Insets& padding) {
  if (std::exchange(_padding, padding) != padding) InvalidateLayout();
}

void Layout::SetGap(Vec2 gap) {
  if (std::exchange(_gap, gap) != gap) InvalidateLayout();
}

void Layout::SetAlignment(Direction direction, Align align) {
  if (std::exchange(_alignment[direction], align) != align) InvalidateLayout();
}

void Layout::AlignChildren(Align align) {
  SetAlignment(Horizontal, align);
  SetAlignment(Vertical, align);
}

Extent Layout::MeasureWidth() { return ContentWidth().Plus(_padding.Total().x); }

Extent Layout::MeasureHeight(float width) {
  const Vec2 padding = _padding.Total();
  // Padding wider than the room leaves 0, never a negative width.
  return ContentHeight(std::max(width - padding.x, 0.0f)).Plus(padding.y);
}

void Layout::Arrange() { ArrangeContent(GetRect().LastBounds().Inset(_padding)); }

void Layout::Assemble() {
  Element::Assemble();
  GetRect()._layout = this;
  InvalidateLayout();
}

Layout::Span Layout::FitWidth(Rect& child, float room) const {
  return Fit(child, Horizontal, child.MeasureWidth(), room);
}

Layout::Span Layout::FitHeight(Rect& child, float width, float room) const {
  return Fit(child, Vertical, child.MeasureHeight(width), room);
}

Extent Layout::WidestChild() const {
  Extent widest;
  for (Rect* child : Children()) widest.Include(child->MeasureWidth());
  return widest;
}

Extent Layout::TallestChild(float room) const {
  Extent tallest;
  // Height depends on wrapping, so each child is measured at the width it would be given, not at
  // the whole room.
  for (Rect* child : Children()) tallest.Include(child->MeasureHeight(FitWidth(*child, room).Length));
  return tallest;
}

float Layout::AlignedOffset(Align align, float spareRoom) {
  if (align == Align::Start) return 0;
  // Stretch is centred too, which shows when the child's largest size is less than the room.
  return align == Align::End ? spareRoom : spareRoom / 2;
}

void Layout::Place(Rect& child, const Box& inner, Span horizontal, Span vertical) {
  const float left = inner.Min.x + horizontal.Offset;
  // Offsets count down from the top while Y points up: with the top at 100, offset 10 and length
  // 30 give 60 to 90.
  const float top = inner.Max.y - vertical.Offset;
  child.PlaceIn({{left, top - vertical.Length}, {left + horizontal.Length, top}});
}

Layout::Span Layout::Fit(const Rect& child, Direction direction, Extent needs, float room) const {
  const Align align = child.OwnAlignment(direction).value_or(_alignment[direction]);
  const float wanted = align == Align::Stretch ? child.LargestSize(direction) : needs.Preferred;
  // The minimum wins over the room. A child that needs 80 in a room of 50 gets 80, and centred it
  // has offset -15, sticking out equally at both ends.
  const float length = std::max(std::min(wanted, room), needs.Min);
  return {AlignedOffset(align, room - length), length};
}

}  // namespace Engine::Ui
