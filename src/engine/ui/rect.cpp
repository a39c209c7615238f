/*
 * Measures and places a tree of rectangles. Invalidate clears cached sizes from a rect upwards,
 * stopping at an inactive one; layout then runs downwards, through PlaceByAnchors or a layout's
 * PlaceIn, and Resize hands the new box on to the children. Measured sizes include the margin,
 * while _size does not.
 */
#include "engine/ui/rect.h"

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace Engine::Ui {

// An object that is doomed itself is not told of its children's end, yet may still be laid out.
Rect::~Rect() {
  if (_parent) _parent->OnChildrenChanged();
}

Box Rect::Bounds() {
  LayoutNow();
  return LastBounds();
}

Box Rect::WorldBounds() { return Bounds().Transformed(GetObject().LocalToWorld()); }

void Rect::LayoutNow() {
  if (!_parent) return PlaceByAnchors({});
  // Climbs to the topmost rect and places from there. Where nothing was invalidated and the size
  // is the same, Resize returns early.
  _parent->LayoutNow();
  // The parent passes over a hidden child, whose size may be wanted all the same.
  if (!IsActive()) PlaceByAnchors(_parent->LastBounds());
}

Vec2 Rect::AnchoredPosition() const { return Vec2{GetObject().LocalPosition()} - _origin; }

void Rect::SetAnchoredPosition(Vec2 position) {
  GetObject().SetLocalPosition({_origin + position, GetObject().LocalPosition().z});
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
  // The first anchors take this rect out of the parent's flow list, which must then be rebuilt.
  // Later anchors only need the Invalidate in Change.
  if (!IsAnchored() && _parent) _parent->OnChildrenChanged();
  Change(_anchors, {Box{min, max}});
}

void Rect::SetSize(Vec2 size) {
  SetWidth(size.x);
  SetHeight(size.y);
}

bool Rect::CatchesPointer() const {
  const Graphic* graphic = GetGraphic();
  return _isHitArea || (graphic && graphic->IsEnabled() && graphic->IsHitTarget());
}

const std::vector<Rect*>& Rect::Children() {
  ListChildren();
  return _children;
}

const std::vector<Rect*>& Rect::FlowChildren() {
  ListChildren();
  return _flowChildren;
}

void Rect::Invalidate() {
  _measuredWidth.reset();
  _measuredHeight.reset();
  _isArranged = false;
  // ListChildren leaves out inactive objects, so a hidden rect's change does not concern the
  // parent.
  if (_parent && IsActive()) _parent->Invalidate();
}

Extent Rect::MeasureWidth() {
  if (_measuredWidth) return *_measuredWidth;
  Extent content;
  // A size of its own wins over the layout, and the layout over the graphic. A graphic reports a
  // minimum of 0, so it can be squeezed.
  if (const auto own = _ownSize[Horizontal]) {
    content = {*own, *own};
  } else if (Layout* layout = GetLayout()) {
    content = layout->MeasureWidth();
  } else if (Graphic* graphic = GetGraphic()) {
    content = {0, graphic->PreferredWidth()};
  }
  return _measuredWidth.emplace(Limited(content, Horizontal));
}

Extent Rect::MeasureHeight(float width) {
  // The height depends on the width, so only the result for the last width is kept.
  if (_measuredHeight && _heightMeasuredAt == width) return *_measuredHeight;
  // The width comes in with the margin: 200 with 10 on either side leaves 180, and an aspect of 2
  // then gives a height of 90.
  const float ownWidth = std::max(width - _margin.Total().x, 0.0f);
  const auto exactly = [](float size) { return Extent{size, size}; };
  Extent content;
  if (const auto own = _ownSize[Vertical]) {
    content = exactly(*own);
  } else if (_aspect) {
    content = exactly(ownWidth / *_aspect);
  } else if (Layout* layout = GetLayout()) {
    content = layout->MeasureHeight(ownWidth);
  } else if (Graphic* graphic = GetGraphic()) {
    content = exactly(graphic->PreferredHeight(ownWidth));
  }
  _heightMeasuredAt = width;
  return _measuredHeight.emplace(Limited(content, Vertical));
}

// Without a size of its own the maximum decides: 300 with margins of 5 and 5 gives 310.
float Rect::LargestSize(Direction direction) const {
  const float size = _ownSize[direction].value_or(Unlimited);
  return Limited({size, size}, direction).Preferred;
}

void Rect::PlaceIn(const Box& slot) {
  const Box box = slot.Inset(_margin);
  MoveOrigin(box.At(_pivot));
  Resize(box.Size());
}

void Rect::Assemble() {
  OnParentChanged();
  if (_parent) _parent->OnChildrenChanged();
  // Children that already had rects found no parent rect when they looked for one, so they are
  // linked here.
  for (Object* child : GetObject().Children()) {
    if (const Ref<Rect> rect = child->Get<Rect>()) rect->_parent = this;
  }
}

void Rect::OnParentChanged() {
  // Only the direct parent object counts. Below an object without a rect, this one is laid out as
  // a root.
  const Object* parent = GetObject().Parent();
  _parent = parent ? parent->Get<Rect>().Get() : nullptr;
}

void Rect::OnChildrenChanged() {
  _childrenAreListed = false;
  Invalidate();
}

void Rect::ListChildren() {
  if (std::exchange(_childrenAreListed, true)) return;
  _children.clear();
  _flowChildren.clear();
  for (const Object* object : GetObject().Children()) {
    Rect* child = object->IsActive() ? object->Get<Rect>().Get() : nullptr;
    if (!child) continue;
    _children.push_back(child);
    if (!child->IsAnchored()) _flowChildren.push_back(child);
  }
}

Extent Rect::Limited(Extent content, Direction direction) const {
  const auto limit = [&](float size) {
    // The minimum wins over a smaller maximum, and the margin is added outside both limits.
    return std::max(std::min(size, _maxSize[direction]), _minSize[direction]) + _margin.Total()[direction];
  };
  return {limit(content.Min), limit(content.Preferred)};
}

void Rect::PlaceByAnchors(const Box& parent) {
  const Box anchors = _anchors.value_or(Box{Anchor::Center, Anchor::Center});
  const Box span = parent.Part(anchors);
  const auto stretches = glm::notEqual(anchors.Min, anchors.Max);
  const float width = stretches.x ? span.Width() : MeasureWidth().Preferred;
  const float height = stretches.y ? span.Height() : MeasureHeight(width).Preferred;
  // Chosen per axis: a stretched axis puts the pivot inside the span less the margin, any other
  // puts it right on the anchor, where the margin has no effect. Stretched across 400 with margins
  // of 20, the rect is 360 wide.
  MoveOrigin(glm::mix(span.Min, span.Inset(_margin).At(_pivot), stretches));
  Resize(Vec2{width, height} - _margin.Total());
}

void Rect::MoveOrigin(Vec2 origin) {
  if (origin == _origin) return;
  // The offset is read against the old origin and written back against the new one. An object at
  // 130 with its origin at 100 goes to 180 when the origin moves to 150.
  const Vec2 offset = AnchoredPosition();
  _origin = origin;
  SetAnchoredPosition(offset);
}

void Rect::Resize(Vec2 size) {
  // Rounding, as its place changes, is no reason to lay out all that is inside again.
  constexpr float Tolerance = 0.01f;
  // Margins larger than the slot would otherwise give a negative size.
  size = glm::max(size, Vec2{0});
  if (_isArranged && glm::distance(size, _size) < Tolerance) return;
  _size = size;
  // Set before the children are arranged, so that an Invalidate during that work is not
  // overwritten.
  _isArranged = true;
  Layout* layout = GetLayout();
  if (layout) layout->Arrange();
  for (Rect* child : Children()) {
    // Arrange has placed the flow children, so with a layout only the anchored ones are left.
    if (!layout || child->IsAnchored()) child->PlaceByAnchors(LastBounds());
  }
}

}  // namespace Engine::Ui
