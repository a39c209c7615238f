#pragma once

#include "engine/ui/layout.h"

namespace Engine::Ui {

// Lays its children over one another. Each stretches over all of it unless it is aligned or has a size.
class StackLayout : public Layout {
 public:
  StackLayout() : Layout(Align::Stretch, Align::Stretch) {}

 private:
  Extent ContentWidth() override { return WidestChild(); }
  Extent ContentHeight(float width) override { return TallestChild(width); }
  void ArrangeContent(const Box& inner) override {
    for (Rect* child : Children()) {
      const Span horizontal = FitWidth(*child, inner.Width());
      Place(*child, inner, horizontal, FitHeight(*child, horizontal.Length, inner.Height()));
    }
  }
};

}  // namespace Engine::Ui
