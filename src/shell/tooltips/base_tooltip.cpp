#include "shell/tooltips/base_tooltip.h"

#include <algorithm>

#include "engine/ui/tweens.h"
#include "shell/kit/kit.h"
#include "shell/popups/sorting_order.h"
#include "state/util/constants.h"

namespace Brinehold {
namespace {

constexpr float WindowWidth = 640;
constexpr float WindowPadding = 32;
constexpr float EdgeDistance = 20;
// From the middle of the control to the window: half a control, and a gap.
constexpr float RowClearance = Theme::TouchSize / 2 + Theme::SmallGap;
constexpr Ui::ShapeStyle WindowLook{
    .Top = Theme::Navy, .Radius = Theme::Radius, .Border = 6, .BorderColor = Theme::Gold};

}  // namespace

void BaseTooltip::BuildWindow(Kit& ui, const Engine::Action& contents) {
  _canvasGroup = ui.Self().Fill().Hidden().With<Ui::CanvasGroup>();
  ui.ScreenCanvas(SortingOrder::Tooltip, [&] {
    _closeClickableArea =
        ui.Panel().Name("CloseClickableArea").With<Ui::Button>().OnClick(*this, &BaseTooltip::Close);
    _rectTransform = ui.Column(contents)
                         .Name("TooltipWindow")
                         .Width(WindowWidth)
                         .Padding(WindowPadding)
                         .Gap(Theme::SmallGap)
                         .Background(WindowLook)
                         .Anchor(Ui::Anchor::TopLeft);
  });
}

void BaseTooltip::ShowTooltip(Engine::Vec3 position, Ui::Rect& canvas, Engine::Action onClose) {
  _canvasGroup->SetAlpha(0);
  _onClose = std::move(onClose);
  SetActive(true);
  AdjustWindow(position, canvas);
  FadeTo(1).OnComplete(*this, [this] { _canvasGroup->SetInteractable(true); });
}

// Worked out in the canvas's units, so that it holds on a screen of any size. The window keeps clear of the
// row that the control stands in, whose neighbours are often the very buttons that the player is weighing.
void BaseTooltip::AdjustWindow(Engine::Vec3 position, Ui::Rect& canvas) {
  const Engine::Vec2 size = _rectTransform->Size();
  const Ui::Box room = canvas.Bounds();
  const Engine::Vec3 control = canvas.GetObject().InverseTransformPoint(position);
  Engine::Vec3 corner = control;
  corner.x = std::clamp(control.x - size.x / 2, room.Min.x + EdgeDistance,
                        std::max(room.Min.x + EdgeDistance, room.Max.x - size.x - EdgeDistance));
  const float below = control.y - RowClearance;
  const bool fitsBelow = below - size.y >= room.Min.y + EdgeDistance;
  corner.y = fitsBelow ? below : std::min(control.y + RowClearance + size.y, room.Max.y - EdgeDistance);
  _rectTransform->GetObject().SetPosition(canvas.GetObject().TransformPoint(corner));
}

void BaseTooltip::Close() {
  FadeTo(0).OnComplete(*this, [this] {
    if (const auto onClose = std::exchange(_onClose, nullptr)) onClose();
    SetActive(false);
  });
}

void BaseTooltip::InstaClose() {
  _fade.Kill();
  _onClose = nullptr;
  _canvasGroup->SetInteractable(false);
  _canvasGroup->SetAlpha(0);
  SetActive(false);
}

Engine::Tween BaseTooltip::FadeTo(float alpha) {
  _canvasGroup->SetInteractable(false);
  _fade.Kill();
  return _fade = Engine::Tweens::Fade(*_canvasGroup, alpha, Constants::QuarterOfSecond);
}

}  // namespace Brinehold
