/*
 * Reuses one picture for every drag: StartDrag gives it a sprite and activates it, Drag moves it,
 * and EndDrag empties and hides it. Whether a drag is running is told only by the object being
 * active.
 */
#include "screens/cargo/draggable_item_ui.h"

#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

// Large enough to be seen around a thumb.
constexpr float IconSize = 280;
constexpr float TiltDegrees = -8;

}  // namespace

void DraggableItemUI::Build(Kit& ui) {
  _icon = ui.Icon({}, IconSize).Rotate(TiltDegrees);
  ui.Self().Anchor(Ui::Anchor::Center).Scale(DraggedScale).Untouchable().Hidden();
}

void DraggableItemUI::StartDrag(const Sprite& sprite, Engine::Vec2 position) {
  if (IsDragging()) return;
  _icon->SetSprite(sprite);
  SetActive(true);
  _icon->GetRect().LayoutNow();
  Drag(position);
}

void DraggableItemUI::Drag(Engine::Vec2 position) { GetObject().SetPosition({position, 0}); }

void DraggableItemUI::EndDrag() {
  _icon->SetSprite({});
  SetActive(false);
}

}  // namespace Brinehold
