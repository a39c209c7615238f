/*
 * Sets the device's safe insets as the rect's margin, on assembly and at each LateUpdate,
 * converted from pixels to canvas units: 90 pixels at a scale of 3 make 30. An unchanged margin
 * causes no new layout.
 */
#include "engine/ui/safe_area.h"

#include "engine/ui/canvas.h"
#include "platform/device.h"

namespace Engine::Ui {

void SafeArea::Assemble() {
  StackLayout::Assemble();
  LateUpdate();
}

void SafeArea::LateUpdate() {
  const Ref<Canvas> canvas = GetObject().GetInParent<Canvas>();
  if (!canvas) return;
  const SafeInsets pixels = CurrentDevice().Screen.Insets();
  const float scale = canvas->ScaleFactor();
  GetRect().SetMargin({pixels.Left / scale, pixels.Top / scale, pixels.Right / scale, pixels.Bottom / scale});
}

}  // namespace Engine::Ui
