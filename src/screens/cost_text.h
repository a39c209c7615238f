#pragma once

#include "engine/ui/label.h"
#include "shell/kit/theme.h"
#include "state/util/numeric_extensions.h"

namespace Brinehold {

// Writes a cost for a dark ground. One that the player cannot cover is red, with a pale rim to be read by.
inline void ShowCost(Engine::Ui::Label& label, int amount, bool isCovered,
                     Engine::Color coveredColor = Theme::White) {
  label.SetText(NumericExtensions::ConvertToThousandsFormat(amount));
  label.SetColor(isCovered ? coveredColor : Engine::Colors::Red);
  label.SetOutlineColor(isCovered ? Theme::Navy : Theme::White);
}

}  // namespace Brinehold
