/*
 * Puts a title and a description into the window of BaseTooltip, which does the placing, fading
 * and closing.
 */
#include "shell/tooltips/tooltip.h"

#include "shell/kit/kit.h"

namespace Brinehold {

void Tooltip::Build(Kit& ui) {
  BuildWindow(ui, [&] {
    _titleText = ui.Label(Style::Hud).Name("TitleText");
    _descText = ui.Label(Style::HudSmall).Name("DescText").Tint(Theme::Paper);
  });
}

void Tooltip::ShowTooltip(const TooltipData& tooltipData, Engine::Vec3 position, Ui::Rect& canvas,
                          Engine::Action onClose) {
  _titleText->SetText(tooltipData.Title);
  _titleText->SetColor(Theme::AsLight(tooltipData.HeaderColor));
  _descText->SetText(tooltipData.Description);
  _descText->SetAlignment(tooltipData.DescTextAlignment);
  // Comes after the labels are filled, because the base reads the window's size to place it.
  BaseTooltip::ShowTooltip(position, canvas, std::move(onClose));
}

}  // namespace Brinehold
