#pragma once

#include "engine/ui/element.h"

namespace Engine::Ui {

// Places the children of its object that are active and not anchored, and tells how much room they need.
// An object has at most one. Widths are settled before heights, because text wraps.
class Layout : public Element {
 public:
  const Insets& Padding() const { return _padding; }
  void SetPadding(const Insets& padding);
  Vec2 Gap() const { return _gap; }
  void SetGap(Vec2 gap);
  Align Alignment(Direction direction) const { return _alignment[direction]; }
  void SetAlignment(Direction direction, Align align);
  // Across a row or a column; both ways in other layouts.
  virtual void AlignChildren(Align align);

  // Called by the Rect. Sizes include the padding.
  Extent MeasureWidth();
  Extent MeasureHeight(float width);
  void Arrange();

 protected:
  Layout(Align horizontal, Align vertical) : _alignment{horizontal, vertical} {}

  void Assemble() override;

  // The same three, inside the padding.
  virtual Extent ContentWidth() = 0;
  virtual Extent ContentHeight(float width) = 0;
  virtual void ArrangeContent(const Box& inner) = 0;

  // A stretch of one axis, counted from the left or the top.
  struct Span {
    float Offset = 0;
    float Length = 0;
  };

  const std::vector<Rect*>& Children() const { return GetRect().FlowChildren(); }
  // Where the child lies when it has all of the room to itself.
  Span FitWidth(Rect& child, float room) const;
  Span FitHeight(Rect& child, float width, float room) const;
  // What the children need when they overlap along that axis.
  Extent WidestChild() const;
  Extent TallestChild(float room) const;

  static float AlignedOffset(Align align, float spareRoom);
  static void Place(Rect& child, const Box& inner, Span horizontal, Span vertical);

 private:
  Span Fit(const Rect& child, Direction direction, Extent needs, float room) const;

  Insets _padding;
  Vec2 _gap{0};
  std::array<Align, 2> _alignment;
};

}  // namespace Engine::Ui
