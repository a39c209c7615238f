#pragma once

#include <string>

#include "engine/text/text_style.h"

namespace Brinehold {

// What a tooltip says, in markup. Its window is dark, so the title wants a light colour.
struct TooltipData {
  std::string Title;
  std::string Description;
  Engine::Text::Alignment DescTextAlignment = Engine::Text::Alignment::Center;
  Engine::Color HeaderColor = Engine::Colors::White;
};

}  // namespace Brinehold
