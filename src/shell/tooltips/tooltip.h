#pragma once

#include "shell/tooltips/base_tooltip.h"
#include "shell/tooltips/tooltip_data.h"

namespace Brinehold {

// A title and a few lines. PopupManager::ShowTooltip shows the shared one.
class Tooltip final : public BaseTooltip {
 public:
  void Build(Kit& ui);
  void ShowTooltip(const TooltipData& tooltipData, Engine::Vec3 position, Ui::Rect& canvas,
                   Engine::Action onClose);

 private:
  Ref<Ui::Label> _titleText;
  Ref<Ui::Label> _descText;
};

}  // namespace Brinehold
