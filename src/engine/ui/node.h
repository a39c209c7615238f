#pragma once

#include <concepts>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/flow_layout.h"
#include "engine/ui/shape.h"

namespace Engine::Ui {

// What a Builder has just made: an object with a component T. Its calls chain, and it converts to a Ref of
// T, of T's bases, of its Rect or of its Object. Keep that Ref, not the node.
template <typename T>
class Node {
 public:
  // `content` is the rectangle whose layout takes Padding, Gap, Align and Justify, if not the object's own.
  explicit Node(T& component, Rect* content = nullptr)
      : _component(&component),
        _rect(&component.GetObject().template GetOrAdd<Rect>()),
        _content(content ? content : _rect) {}

  T* operator->() const { return _component; }
  T& operator*() const { return *_component; }
  Object& GetObject() const { return _rect->GetObject(); }
  Rect& GetRect() const { return *_rect; }

  template <typename U>
  requires std::convertible_to<T*, U*> || std::same_as<U, Rect> || std::same_as<U, Object>
  operator Ref<U>() const {
    if constexpr (std::convertible_to<T*, U*>) {
      return _component;
    } else if constexpr (std::same_as<U, Rect>) {
      return _rect;
    } else {
      return GetObject();
    }
  }

  // The object.

  Node Name(std::string_view name) const {
    GetObject().SetName(name);
    return *this;
  }
  Node Hidden(bool isHidden = true) const {
    GetObject().SetActive(!isHidden);
    return *this;
  }
  Node Rotate(float degreesClockwise) const {
    GetObject().SetLocalRotation(Euler(0, 0, -degreesClockwise));
    return *this;
  }
  Node Scale(float scale) const {
    GetObject().SetLocalScale(scale);
    return *this;
  }
  // Adds another component to it, and goes on with that one.
  template <typename U, typename... Args>
  Node<U> With(Args&&... args) const {
    return Node<U>{GetObject().template Add<U>(std::forward<Args>(args)...), _content};
  }
  // Fills a field in the middle of a chain.
  template <typename U>
  Node Store(Ref<U>& field) const {
    field = *this;
    return *this;
  }

  // Its size. What is not given follows from the content and the parent's layout.

  Node Size(float width, float height) const { return Width(width).Height(height); }
  Node Size(float side) const { return Size(side, side); }
  Node Width(float width) const {
    _rect->SetWidth(width);
    return *this;
  }
  Node Height(float height) const {
    _rect->SetHeight(height);
    return *this;
  }
  Node MinWidth(float width) const {
    _rect->SetMinSize(Horizontal, width);
    return *this;
  }
  Node MinHeight(float height) const {
    _rect->SetMinSize(Vertical, height);
    return *this;
  }
  Node MaxWidth(float width) const {
    _rect->SetMaxSize(Horizontal, width);
    return *this;
  }
  Node MaxHeight(float height) const {
    _rect->SetMaxSize(Vertical, height);
    return *this;
  }
  Node Aspect(float widthToHeight) const {
    _rect->SetAspect(widthToHeight);
    return *this;
  }

  // Its place in the parent's layout.

  // Takes a share of the room that is left in a row or a column.
  Node Grow(float weight = 1) const {
    _rect->SetGrow(weight);
    return *this;
  }
  Node AlignSelf(Ui::Align align) const { return AlignSelf(align, align); }
  Node AlignSelf(Ui::Align horizontal, Ui::Align vertical) const {
    _rect->SetOwnAlignment(Horizontal, horizontal);
    _rect->SetOwnAlignment(Vertical, vertical);
    return *this;
  }
  Node Margin(const Insets& margin) const {
    _rect->SetMargin(margin);
    return *this;
  }
  Node Margin(float all) const { return Margin(Insets::All(all)); }
  // Shifts it from its place without disturbing the others. Y points up.
  Node Offset(float x, float y) const {
    _rect->SetAnchoredPosition({x, y});
    return *this;
  }
  Node Pivot(Vec2 pivot) const {
    _rect->SetPivot(pivot);
    return *this;
  }

  // Its place outside of the parent's layout.

  // Puts that point of it on the same point of the parent: Anchor(Anchor::TopRight, {-20, -20}).
  Node Anchor(Vec2 point, Vec2 offset = {0, 0}) const {
    return Anchors(point, point).Pivot(point).Offset(offset.x, offset.y);
  }
  Node Anchors(Vec2 min, Vec2 max) const {
    _rect->SetAnchors(min, max);
    return *this;
  }
  // Covers the parent, padding included, less the inset.
  Node Fill(float inset = 0) const { return Anchors({0, 0}, {1, 1}).Margin(inset); }

  // Its children, if it is a container.

  Node Padding(const Insets& padding) const {
    ContentLayout().SetPadding(padding);
    return *this;
  }
  Node Padding(float horizontal, float vertical) const {
    return Padding({horizontal, vertical, horizontal, vertical});
  }
  Node Padding(float all) const { return Padding(Insets::All(all)); }
  Node Gap(float horizontal, float vertical) const {
    ContentLayout().SetGap({horizontal, vertical});
    return *this;
  }
  Node Gap(float gap) const { return Gap(gap, gap); }
  // Across a row or a column; both ways in a stack or a grid.
  Node Align(Ui::Align align) const {
    ContentLayout().AlignChildren(align);
    return *this;
  }
  Node Align(Ui::Align horizontal, Ui::Align vertical) const {
    ContentLayout().SetAlignment(Horizontal, horizontal);
    ContentLayout().SetAlignment(Vertical, vertical);
    return *this;
  }
  // Along a row or a column.
  Node Justify(Ui::Align align) const {
    _content->GetObject().template Get<FlowLayout>()->Justify(align);
    return *this;
  }

  // Its look and behaviour.

  // For a container, which has no graphic yet.
  Node Background(Color color, float radius = 0) const {
    With<Shape>(color, radius);
    return *this;
  }
  Node Background(const ShapeStyle& style) const {
    With<Shape>(style);
    return *this;
  }
  Node Tint(Color color) const {
    GetObject().template Get<Graphic>()->SetColor(color);
    return *this;
  }
  // Lets touches through it and all its children.
  Node Untouchable() const {
    GetObject().template GetOrAdd<CanvasGroup>().SetBlocksPointer(false);
    return *this;
  }
  // Takes a member function of the owner, or anything callable. Makes it a button if it is none.
  template <typename Holder, typename Handler>
  Node OnClick(Holder& owner, Handler handler) const {
    GetObject().template GetOrAdd<Button>().Clicked.Subscribe(owner, std::move(handler));
    return *this;
  }

 private:
  Layout& ContentLayout() const { return *_content->GetObject().template Get<Layout>(); }

  T* _component;
  Rect* _rect;
  Rect* _content;
};

}  // namespace Engine::Ui
