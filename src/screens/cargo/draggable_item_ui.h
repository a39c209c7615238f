#pragma once

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// The picture of the goods that follows the finger. Positions are screen pixels.
class DraggableItemUI final : public Engine::Component {
 public:
  static constexpr float DraggedScale = 0.8f;

  void Build(Kit& ui);

  // Ignored while it is being dragged already.
  void StartDrag(const Sprite& sprite, Engine::Vec2 position);
  void Drag(Engine::Vec2 position);
  void EndDrag();
  bool IsDragging() const { return IsActive(); }

 private:
  Ref<Ui::Image> _icon;
};

}  // namespace Brinehold
