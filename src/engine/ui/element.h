#pragma once

#include "engine/ui/rect.h"

namespace Engine::Ui {

// A component that works on its object's Rect, which it adds if there is none.
class Element : public Component {
 public:
  Rect& GetRect() const { return *_rect; }

 protected:
  // An override must run its base first.
  void Assemble() override { _rect = &GetObject().GetOrAdd<Rect>(); }

  // Call when the room that this needs may have changed. Harmless in a constructor.
  void InvalidateLayout() {
    if (_rect) _rect->Invalidate();
  }

 private:
  Rect* _rect = nullptr;
};

}  // namespace Engine::Ui
