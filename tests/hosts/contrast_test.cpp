/*
 * Checks the contrast measured for text on a drawn page. BuildPage lays out labels in known
 * colours, the driver runs the scene for a moment, and the test holds each measured ratio against
 * a bound.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/builder.h"
#include "engine/ui/label.h"
#include "hosts/headless/drive/contrast.h"
#include "hosts/headless/drive/driver.h"

namespace Brinehold::Drive {
namespace {

using Engine::Color;
namespace Ui = Engine::Ui;

constexpr auto Paper = Color::Hex(0xFBF0D5);
// By the usual luminance formula this green on the paper has a ratio of about 1.2, so a label in
// it passes 4.5 only if its outline is counted.
constexpr auto Green = Color{0, 1, 0, 1};

// Texts on paper: in ink, in a colour close to the paper's, outlined thinly and widely, and one under a
// sheet that hides it.
void BuildPage() {
  Engine::Spawn<Engine::Camera>();
  Ui::Builder ui;
  const auto label = [&](std::string_view text, Color color, float outline = 0) {
    ui.Add<Ui::Label>(Engine::Text::TextStyle{.Size = 60, .Tint = color, .Outline = outline}, text);
  };
  ui.ScreenCanvas(0, [&] {
    ui.Shape(Paper).Fill();
    ui.Column([&] {
        label("Ink", Color::Hex(0x2B2118));
        label("Faint", Color::Hex(0xF0DDB0));
        label("Thin", Green, 0.03f);
        label("Wide", Green, 0.1f);
      }).Anchor(Ui::Anchor::Top);
    ui.Add<Ui::Label>(Engine::Text::TextStyle{.Size = 60, .Tint = Color::Hex(0x2B2118)}, "Hidden")
        .Anchor(Ui::Anchor::Bottom, {0, 60});
  });
  // The higher canvas lies over the first one, and its sheet, 300 high, covers the label that sits
  // 60 above the bottom.
  ui.ScreenCanvas(1, [&] { ui.Shape(Paper).Size(600, 300).Anchor(Ui::Anchor::Bottom); });
}

TEST(Contrast, ReadsEachSeenTextAgainstWhatIsBehindItOrItsWideOutline) {
  Driver driver{{.App = {.FirstScene = BuildPage}}};
  driver.Game();
  driver.Wait(0.2);
  std::map<std::string, double> ratios;
  // Keyed by text, so no two labels on the page may say the same.
  for (const LabelContrast& contrast : MeasureContrast(Engine::World::Get<Engine::Renderer>()))
    ratios[contrast.Text] = contrast.Ratio;

  EXPECT_GT(ratios.at("Ink"), 13);
  EXPECT_LT(ratios.at("Faint"), 1.3);
  EXPECT_LT(ratios.at("Thin"), 1.3);
  EXPECT_GT(ratios.at("Wide"), 4.5);
  EXPECT_FALSE(ratios.contains("Hidden"));
}

}  // namespace
}  // namespace Brinehold::Drive
