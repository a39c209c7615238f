/*
 * Creates interface objects that nest the way the calls nest in the code. Inside makes an object
 * the current parent, runs the contents, whose own calls add their children there, and then puts
 * the outer parent back.
 */
#include "engine/ui/builder.h"

#include "engine/scene/world.h"
#include "engine/ui/safe_area.h"

namespace Engine::Ui {

Node<Canvas> Builder::ScreenCanvas(int sortingOrder, const Contents& contents) {
  const Node<Canvas> canvas = Add<Canvas>(Canvas::Space::Screen, sortingOrder);
  canvas->SetOverrideSorting(true);
  Inside(AsContainer(canvas.GetObject()), contents);
  return canvas;
}

Node<Canvas> Builder::WorldCanvas(float metresPerUnit, const Contents& contents) {
  // At 0.01 metres per unit, something 200 units wide on the canvas spans 2 metres.
  const Node<Canvas> canvas = Add<Canvas>(Canvas::Space::World).Scale(metresPerUnit);
  Inside(AsContainer(canvas.GetObject()), contents);
  return canvas;
}

Node<FlowLayout> Builder::Row(const Contents& contents) {
  return Container<FlowLayout>(contents, Horizontal);
}

Node<FlowLayout> Builder::Column(const Contents& contents) {
  return Container<FlowLayout>(contents, Vertical);
}

Node<StackLayout> Builder::Stack(const Contents& contents) { return Container<StackLayout>(contents); }

Node<StackLayout> Builder::SafeArea(const Contents& contents) {
  // The type needs Ui:: because the method of the same name hides it.
  return Node<StackLayout>{*Container<Ui::SafeArea>(contents)};
}

Node<GridLayout> Builder::Grid(int columns, const Contents& contents) {
  return Container<GridLayout>(contents, columns);
}

Node<GridLayout> Builder::Grid(Vec2 cellSize, const Contents& contents) {
  return Container<GridLayout>(contents, cellSize);
}

Node<ScrollView> Builder::Scroll(Direction direction, const Contents& contents) {
  ScrollView& view = *Add<ScrollView>(direction);
  // The contents go under the part that scrolls, not under the view itself, and the node is given
  // that part's rect as well.
  Inside(view.Content().GetObject(), contents);
  return Node<ScrollView>{view, &view.Content().GetRect()};
}

// Adds no layout of its own, unlike the canvases, which get a StackLayout if they have none.
Node<Rect> Builder::Panel(const Contents& contents) {
  Object& panel = CreateChild(TypeName<Rect>());
  Inside(panel, contents);
  return Builder{panel}.Self();
}

void Builder::Inside(Object& parent, const Contents& contents) {
  if (!contents) return;
  // The outer parent is kept on the stack, so contents may open further containers to any depth.
  Object* const outer = std::exchange(_parent, &parent);
  contents();
  _parent = outer;
}

void Builder::BuildBeforeWaking(const Action& build) { World::Current().Assemble(build); }

Object& Builder::AsContainer(Object& object) {
  // Added only where there is no layout yet, so that one already there stays in charge.
  if (!object.Get<Layout>()) object.Add<StackLayout>();
  return object;
}

Object& Builder::CreateChild(std::string_view name) {
  Object& child = Object::Create(name, _parent);
  // Comes before the caller adds anything, so that later components find the rect in place.
  child.Add<Rect>();
  return child;
}

}  // namespace Engine::Ui
