#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/box.h"
#include "engine/ui/extent.h"

namespace Engine::Ui {

class Canvas;
class CanvasGroup;
class Graphic;
class Layout;
class Mask;

// Start is the left or the top. What cannot stretch, having a size of its own, is centred.
enum class Align { Start, Center, End, Stretch };

// Points of a rectangle, for anchors and pivots.
namespace Anchor {
inline const Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline const Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline const Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

// Makes its object a part of the interface, and stays as long as the object does. Its pivot lies at the
// object's origin, so it is turned and scaled with the object.
//
// The parent's Layout places it, unless it has anchors or the parent has no layout. Either way the object may
// be moved freely: the anchored position is its offset from that place, and layout keeps it.
// Without a size of its own it is as large as its layout or its graphic asks.
class Rect final : public Component {
 public:
  ~Rect() override;

  // These three lay out first if they must, so they are always up to date.
  Vec2 Size() { return Bounds().Size(); }
  Box Bounds();       // In its own space.
  Box WorldBounds();  // On a screen canvas, in pixels.
  // Layout otherwise waits for the end of the frame. Call this before reading or setting the world position
  // of something new.
  void LayoutNow();

  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot) { Change(_pivot, pivot); }

  // Takes it out of the parent's layout. Anchors are shares of the parent's box; along an axis on which they
  // differ it stretches between them.
  void SetAnchors(Vec2 min, Vec2 max);
  bool IsAnchored() const { return _anchors.has_value(); }

  void SetSize(Vec2 size);
  // With none it fits its content again.
  void SetWidth(std::optional<float> width) { Change(_ownSize[Horizontal], width); }
  void SetHeight(std::optional<float> height) { Change(_ownSize[Vertical], height); }
  void SetMinSize(Direction direction, float size) { Change(_minSize[direction], size); }
  void SetMaxSize(Direction direction, float size) { Change(_maxSize[direction], size); }
  // Makes the height follow the width.
  void SetAspect(std::optional<float> widthToHeight) { Change(_aspect, widthToHeight); }
  // Counts in a layout and between stretching anchors. It may be negative.
  void SetMargin(const Insets& margin) { Change(_margin, margin); }
  // Its share of the room that is left over in a row or a column.
  float Grow() const { return _grow; }
  void SetGrow(float weight) { Change(_grow, weight); }
  // Overrides the alignment of the parent's layout.
  std::optional<Align> OwnAlignment(Direction direction) const { return _alignment[direction]; }
  void SetOwnAlignment(Direction direction, Align align) { Change(_alignment[direction], {align}); }

  // Catches the pointer even where nothing is drawn.
  void SetHitArea(bool isHitArea) { _isHitArea = isHitArea; }
  bool CatchesPointer() const;

  Rect* Parent() const { return _parent; }
  // The active ones, in drawing order.
  const std::vector<Rect*>& Children();
  // The parts on the same object; any may be null.
  Graphic* GetGraphic() const { return _graphic.Get(); }
  Layout* GetLayout() const { return _layout.Get(); }
  CanvasGroup* GetGroup() const { return _group.Get(); }
  Mask* GetMask() const { return _mask.Get(); }
  Canvas* GetCanvas() const { return _canvas.Get(); }

  // For layouts and graphics. Sizes here include the margin.

  void Invalidate();
  Extent MeasureWidth();
  Extent MeasureHeight(float width);
  float LargestSize(Direction direction) const;
  // The children that a layout places.
  const std::vector<Rect*>& FlowChildren();
  // Puts it into a box of its parent's space and lays out what is inside.
  void PlaceIn(const Box& slot);
  // The bounds as the last layout left them.
  Box LastBounds() const { return {-_size * _pivot, _size - _size * _pivot}; }

 private:
  friend class Canvas;
  friend class CanvasGroup;
  friend class Graphic;
  friend class Layout;
  friend class Mask;

  void Assemble() override;
  void OnParentChanged() override;
  void OnChildrenChanged() override;

  template <typename T>
  void Change(T& field, const T& value) {
    if (std::exchange(field, value) != value) Invalidate();
  }
  void ListChildren();
  Extent Limited(Extent content, Direction direction) const;
  void PlaceByAnchors(const Box& parent);
  void MoveOrigin(Vec2 origin);
  void Resize(Vec2 size);

  std::optional<Box> _anchors;
  Vec2 _pivot = Anchor::Center;
  std::array<std::optional<float>, 2> _ownSize;
  std::array<std::optional<Align>, 2> _alignment;
  Vec2 _minSize{0};
  Vec2 _maxSize{Unlimited};
  std::optional<float> _aspect;
  Insets _margin;
  float _grow = 0;
  bool _isHitArea = false;

  Ref<Graphic> _graphic;
  Ref<Layout> _layout;
  Ref<CanvasGroup> _group;
  Ref<Mask> _mask;
  Ref<Canvas> _canvas;

  Rect* _parent = nullptr;
  std::vector<Rect*> _children;
  std::vector<Rect*> _flowChildren;
  bool _childrenAreListed = false;

  Vec2 _origin{0};  // Where the anchored position counts from, in the parent's space.
  Vec2 _size{0};
  std::optional<Extent> _measuredWidth;
  std::optional<Extent> _measuredHeight;
  float _heightMeasuredAt = 0;
  bool _isArranged = false;
};

}  // namespace Engine::Ui
