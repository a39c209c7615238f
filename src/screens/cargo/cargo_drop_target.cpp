/*
 * Decides whether goods held over a panel, or dropped on it, are welcome there. Hovering and
 * dropping both ask FindOffer, so the highlight promises only what a drop would then pass to
 * Receive.
 */
#include "screens/cargo/cargo_drop_target.h"

#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

constexpr float PanelPadding = 20;
constexpr float RimWidth = 8;
constexpr float TopShade = 0.14f;

}  // namespace

void CargoDropTarget::BuildPanel(Kit& ui, Engine::Color color, const Engine::Action& contents) {
  // The panel shades from the given colour at the bottom to one 14 percent nearer to the ink at
  // the top.
  const Ui::ShapeStyle panel{.Top = Engine::Lerp(color, Theme::Ink, TopShade),
                             .Bottom = color,
                             .Radius = Theme::Radius,
                             .BorderColor = Theme::Gold};
  _background = ui.Column(contents).Gap(Theme::SmallGap).Padding(PanelPadding).With<Ui::Shape>(panel);
}

void CargoDropTarget::SetHighlight(bool isOn) { _background->Style.Border = isOn ? RimWidth : 0; }

void CargoDropTarget::OnDrop(const Ui::Pointer& pointer) {
  // The light goes out at any drop, also at one that is refused.
  SetHighlight(false);
  if (BaseCargoSlotUI* slot = FindOffer(pointer)) Receive(*slot);
}

BaseCargoSlotUI* CargoDropTarget::FindOffer(const Ui::Pointer& pointer) const {
  BaseCargoSlotUI* slot = pointer.Dragged ? pointer.Dragged->Get<BaseCargoSlotUI>().Get() : nullptr;
  // Accepts comes last, so subclasses are asked only about a square that exists and holds goods.
  return slot && !slot->IsEmpty() && Accepts(*slot) ? slot : nullptr;
}

}  // namespace Brinehold
