#pragma once

#include <memory>

#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/node.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stack_layout.h"

namespace Engine::Ui {

// Builds the children of a container. It runs at once, so it may capture by reference.
using Contents = Action;

// Writes a tree of interface objects the way it nests:
//
//   ui.Row([&] {
//     _icon = ui.Image().Size(120);
//     _tile = ui.View<QuestTile>().Grow();
//   }).Gap(24).Padding(16).Background(Paper, 32);
//
// A builder is cheap; to add to a container later, make one on it: Builder{*_list}.View<QuestTile>().
class Builder {
 public:
  // Builds at the top of the scene.
  Builder() = default;
  explicit Builder(Object& parent) : _parent(&parent) {}
  explicit Builder(const Component& parent) : _parent(&parent.GetObject()) {}
  explicit Builder(const ScrollView& list) : Builder(list.Content()) {}

  // The object that is being filled: in a view's Build, the view's own.
  Node<Rect> Self() const { return Node<Rect>{_parent->GetOrAdd<Rect>()}; }

  // Both are stacks. Under another canvas, a screen canvas is a layer with a sorting order of its own.
  Node<Canvas> ScreenCanvas(int sortingOrder = 0, const Contents& contents = {});
  // As large as its content, unless it is given a size.
  Node<Canvas> WorldCanvas(float metresPerUnit, const Contents& contents = {});

  Node<FlowLayout> Row(const Contents& contents = {});
  Node<FlowLayout> Column(const Contents& contents = {});
  Node<StackLayout> Stack(const Contents& contents = {});
  // A stack that stays clear of notches.
  Node<StackLayout> SafeArea(const Contents& contents = {});
  Node<GridLayout> Grid(int columns, const Contents& contents = {});
  Node<GridLayout> Grid(Vec2 cellSize, const Contents& contents = {});
  // A column, or a row, that scrolls once it lacks room.
  Node<ScrollView> Scroll(const Contents& contents = {}) { return Scroll(Vertical, contents); }
  Node<ScrollView> Scroll(Direction direction, const Contents& contents = {});
  // No layout: its children are centred or anchored, and keep their own size.
  Node<Rect> Panel(const Contents& contents = {});

  // Pushes its neighbours in a row or a column apart.
  Node<Rect> Spacer() { return Panel().Grow(); }
  Node<Ui::Shape> Shape(Color color, float radius = 0) { return Add<Ui::Shape>(color, radius); }
  Node<Ui::Shape> Shape(const ShapeStyle& style) { return Add<Ui::Shape>(style); }
  Node<Ui::Image> Image(Sprite sprite = {}) { return Add<Ui::Image>(std::move(sprite)); }
  Node<Ui::Image> Image(std::string address) { return Image(Sprite{std::move(address)}); }
  Node<Ui::RawImage> RawImage(std::shared_ptr<Texture> texture = nullptr) {
    return Add<Ui::RawImage>(std::move(texture));
  }

  // An object that is named after its one component.
  template <typename T, typename... Args>
  Node<T> Add(Args&&... args) {
    return Node<T>{CreateChild(TypeName<T>()).template Add<T>(std::forward<Args>(args)...)};
  }

  // The same for a container, such as a layout of the game's own.
  template <typename T, typename... Args>
  Node<T> Container(const Contents& contents, Args&&... args) {
    const Node<T> node = Add<T>(std::forward<Args>(args)...);
    Inside(node.GetObject(), contents);
    return node;
  }

  // The same for a component with a `void Build(SomeBuilder& ui)`, which fills the object before anything
  // wakes. The object is a stack, so what Build makes is stretched over it and gives it its size.
  template <typename T, typename... Args>
  Node<T> View(Args&&... args) {
    T* view = nullptr;
    BuildBeforeWaking([&] {
      view = &*Add<T>(std::forward<Args>(args)...);
      decltype(BuilderOf(&T::Build)) ui{AsContainer(view->GetObject())};
      view->Build(ui);
    });
    return Node<T>{*view};
  }

  // Makes `parent` the object being filled while `contents` runs.
  void Inside(Object& parent, const Contents& contents);

 private:
  template <typename ViewType, typename BuilderType>
  static BuilderType BuilderOf(void (ViewType::*)(BuilderType&));
  static void BuildBeforeWaking(const Action& build);
  static Object& AsContainer(Object& object);

  Object& CreateChild(std::string_view name);

  Object* _parent = nullptr;
};

}  // namespace Engine::Ui
