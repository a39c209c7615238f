#include "hosts/headless/drive/contrast.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/render/pixels.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"

namespace Brinehold::Drive {
namespace {

using Engine::Color;

// Bold letters this large, in the reference screen's units, read as large print does at 14 points.
constexpr float LargeSize = 56;
// Ems. A thinner outline is hardly seen, and the letter is read against what lies behind it.
constexpr float ReadableOutline = 0.07f;

double Ratio(Color a, Color b) {
  const double first = Engine::Text::Luminance(a);
  const double second = Engine::Text::Luminance(b);
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

Color Blend(Color front, Color back) {
  const float alpha = front.A;
  return {front.R * alpha + back.R * (1 - alpha), front.G * alpha + back.G * (1 - alpha),
          front.B * alpha + back.B * (1 - alpha), 1};
}

using Bytes = std::array<uint8_t, 3>;

Bytes BytesOf(Color color) {
  const auto byte = [](float value) { return static_cast<uint8_t>(value * 255 + 0.5f); };
  return {byte(color.R), byte(color.G), byte(color.B)};
}

// The median of each channel behind the letter's pixels that are seen, in pixels from the bottom left.
std::optional<Color> ColorBehind(const Engine::Pixels& behind, const Engine::Pixels& marked, Bytes mark,
                                 const Engine::Ui::Box& box) {
  const int left = std::max(0, static_cast<int>(std::floor(box.Min.x)));
  const int right = std::min(behind.Width, static_cast<int>(std::ceil(box.Max.x)));
  const int bottom = std::max(0, static_cast<int>(std::floor(box.Min.y)));
  const int top = std::min(behind.Height, static_cast<int>(std::ceil(box.Max.y)));
  std::vector<float> channels[3];
  for (int y = bottom; y < top; ++y) {
    for (int x = left; x < right; ++x) {
      const int row = behind.Height - 1 - y;
      if (!std::equal(mark.begin(), mark.end(), marked.At(x, row))) continue;
      const uint8_t* pixel = behind.At(x, row);
      for (int c = 0; c < 3; ++c) channels[c].push_back(pixel[c] / 255.0f);
    }
  }
  if (channels[0].empty()) return std::nullopt;
  float median[3];
  for (int c = 0; c < 3; ++c) {
    auto middle = channels[c].begin() + static_cast<std::ptrdiff_t>(channels[c].size() / 2);
    std::nth_element(channels[c].begin(), middle, channels[c].end());
    median[c] = *middle;
  }
  return Color{median[0], median[1], median[2], 1};
}

// The screen drawn with its labels so.
Engine::Pixels Capture(Engine::Renderer& renderer, Engine::Ui::CanvasSystem::Labels labels) {
  auto& canvases = Engine::World::Get<Engine::Ui::CanvasSystem>();
  canvases.SetLabels(labels);
  Engine::Pixels picture = renderer.Capture();
  canvases.SetLabels(Engine::Ui::CanvasSystem::Labels::Drawn);
  return picture;
}

}  // namespace

// A letter counts where its pixels are seen: the screen is drawn once with each label in a colour of its own
// and all else black, which hides the colour where something covers, dims or greys the label, and once
// without the labels, for what lies behind them.
std::vector<LabelContrast> MeasureContrast(Engine::Renderer& renderer) {
  using Labels = Engine::Ui::CanvasSystem::Labels;
  const Engine::Pixels marked = Capture(renderer, Labels::Marked);
  const Engine::Pixels behind = Capture(renderer, Labels::Hidden);

  std::map<const Engine::Ui::Label*, Bytes> marks;
  const auto& markedLabels = Engine::World::Get<Engine::Ui::CanvasSystem>().MarkedLabels();
  for (size_t i = 0; i < markedLabels.size(); ++i)
    marks[markedLabels[i]] = BytesOf(Engine::Ui::CanvasSystem::LabelMark(i));

  std::vector<LabelContrast> contrasts;
  for (const Engine::Ui::Sighting& sighting : Engine::Ui::Inspect()) {
    if (!sighting.Subject || sighting.Text.empty()) continue;
    const Engine::Ref<Engine::Ui::Label> label = sighting.Subject->Get<Engine::Ui::Label>();
    if (!label) continue;
    const Engine::Ref<Engine::Ui::Canvas> canvas = label->GetObject().GetInParent<Engine::Ui::Canvas>();
    const auto mark = marks.find(label.Get());
    if (!canvas || !canvas->IsOnScreen() || mark == marks.end()) continue;

    const Engine::Mat4 toScreen = label->GetObject().LocalToWorld();
    std::optional<double> worst;
    for (const auto& letter : label->LetterLooks()) {
      const Engine::Ui::Box area = letter.Area.Transformed(toScreen).Intersection(sighting.ScreenBox);
      if (area.IsEmpty() || letter.Fill.A <= 0) continue;
      const std::optional<Color> back = ColorBehind(behind, marked, mark->second, area);
      if (!back) continue;
      const Color fill = Blend(letter.Fill, *back);
      const bool isOutlined = letter.Outline && label->Style().Outline >= ReadableOutline;
      const double ratio = isOutlined ? Ratio(fill, *letter.Outline) : Ratio(fill, *back);
      worst = std::min(worst.value_or(ratio), ratio);
    }
    if (!worst) continue;
    const Engine::Text::TextStyle& style = label->Style();
    const bool isLarge = style.Typeface == Engine::Text::Face::Title || style.Size >= LargeSize;
    contrasts.push_back({*worst, isLarge ? 3.0 : 4.5, sighting.Text});
  }
  std::sort(contrasts.begin(), contrasts.end(), [](const LabelContrast& a, const LabelContrast& b) {
    return a.Ratio - a.Needed < b.Ratio - b.Needed;
  });
  return contrasts;
}

std::string ContrastReport(const std::vector<LabelContrast>& contrasts) {
  std::string report;
  for (const LabelContrast& contrast : contrasts) {
    std::string text = contrast.Text;
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\t', ' ');
    report += fmt::format("{:.2f}\t{:.1f}\t{}\n", contrast.Ratio, contrast.Needed, text);
  }
  return report;
}

}  // namespace Brinehold::Drive
