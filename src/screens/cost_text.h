#pragma once

#include <string_view>

#include "engine/ui/label.h"
#include "shell/kit/theme.h"
#include "state/util/numeric_extensions.h"

namespace Brinehold {

// Writes a cost for a dark ground. One that the player cannot cover is red, with a pale rim to be read by.
inline void ShowCost(Engine::Ui::Label& label, int amount, bool isCovered,
                     Engine::Color coveredColor = Theme::White) {
  label.SetText(NumericExtensions::ConvertToThousandsFormat(amount));
  label.SetColor(isCovered ? coveredColor : Theme::Short);
  label.SetOutlineColor(isCovered ? Theme::Navy : Theme::White);
}

// The same for paper, where a cost that is not covered is in a red dark enough to be read there.
inline void ShowCostOnPaper(Engine::Ui::Label& label, std::string_view markup, bool isCovered,
                            Engine::Color coveredColor = Theme::Ink) {
  label.SetText(markup);
  label.SetColor(isCovered ? coveredColor : Theme::AsInk(Theme::Short));
}

}  // namespace Brinehold
