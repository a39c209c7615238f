#pragma once

#include <string>
#include <vector>

namespace Engine {
class Renderer;
}

namespace Brinehold::Drive {

// How well a label in view stands out from what lies behind it, as the ratio of their luminances plus a
// twentieth: 1 for none, 21 for black on white. A letter with a wide enough outline is read against it.
struct LabelContrast {
  double Ratio;
  double Needed;  // 4.5, or 3 for large letters.
  std::string Text;
};

// Draws the screen once more without its labels to see what lies behind them. The worst first.
std::vector<LabelContrast> MeasureContrast(Engine::Renderer& renderer);

// A line for each: the ratio, the ratio needed and the text, between tabs.
std::string ContrastReport(const std::vector<LabelContrast>& contrasts);

}  // namespace Brinehold::Drive
