/*
 * Checks the interface's pictures, first by counting quads and draw calls, then by reading pixels
 * back. Collected gathers the screen canvases into a batch without drawing, which is enough for
 * UiBatching. UiDrawing adds an offscreen context and a screen on which one unit is one pixel, so
 * expected positions follow directly from the sizes in each test.
 */
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/mask.h"
#include "hosts/headless/offscreen_context.h"
#include "support/ui_world.h"

namespace Engine::Ui {
namespace {

constexpr Color Blue{0, 0, 1, 1};

using UiBatching = UiWorld;

const Batch& Collected() {
  CanvasSystem& canvases = World::Get<CanvasSystem>();
  return canvases.Collect(canvases.ScreenCanvases());
}

// Row 0 is the top, so rows 0 to 3 take the first colour and rows 4 to 7 the second, and a picture
// shown upside down is noticed. Multiplying by 255 scales alpha as well, as the bytes need.
std::shared_ptr<Texture> TextureOf(Color top, Color bottom) {
  constexpr int Rows = 8;
  Pixels pixels{1, Rows};
  for (int y = 0; y < Rows; ++y) {
    const Color color = (y < Rows / 2 ? top : bottom) * 255;
    const float channels[] = {color.R, color.G, color.B, color.A};
    std::copy_n(channels, Pixels::Rgba, pixels.At(0, y));
  }
  return std::make_shared<PixelTexture>(std::move(pixels));
}

TEST_F(UiBatching, OnlyTheRowsInSightAreDrawnAndMasksCostNoCall) {
  ui.Scroll([&] {
      for (int i = 0; i < 200; ++i) ui.Stack([&] { ui.Image("currency/gold"); }).Height(200).With<Mask>();
    })->ScrollTo(10'000);
  EXPECT_EQ(Collected().Calls().size(), 1u);
  // Scrolled by 10,000, row 50 starts at the upper edge, and 1920 / 200 = 9.6 rows fill the
  // screen. That makes at least 10 quads, with a little allowance for the edges.
  EXPECT_GE(Collected().QuadCount(), 10);
  EXPECT_LE(Collected().QuadCount(), 12);
}

// A square screen of 100 pixels, each one unit, over a black scene.
class UiDrawing : public UiWorld {
 protected:
  static constexpr int Side = 100;

  UiDrawing() {
    Screen.PortraitWidth = Screen.PortraitHeight = Side;
    // Set along with the screen's size, as otherwise the scaler would keep a unit from being one
    // pixel.
    Root->Scaler.Reference = Vec2{Side};
  }

  struct Sample {
    int X, Y;  // From the bottom left.
    Color Expected;
  };

  // Captures a new picture on each call, so a test can change the scene and look again.
  static void ExpectPixels(std::initializer_list<Sample> samples) {
    const Pixels picture = World::Get<Renderer>().Capture();
    for (const Sample& sample : samples) {
      // Samples count from the bottom but the picture's rows from the top: a Y of 2 reads row 97.
      const uint8_t* pixel = picture.At(sample.X, Side - 1 - sample.Y);
      const Vec3 expected = Vec3{sample.Expected.R, sample.Expected.G, sample.Expected.B} * 255.0f;
      // The distance is in steps of 255 and leaves room for rounding. The plus signs below print
      // the bytes as numbers, not as characters.
      EXPECT_LT(glm::distance(Vec3{pixel[0], pixel[1], pixel[2]}, expected), 4)
          << "at " << sample.X << ", " << sample.Y << ": " << +pixel[0] << " " << +pixel[1] << " "
          << +pixel[2];
    }
  }

 private:
  // As a member it is made after the UiWorld base and released before it.
  Brinehold::OffscreenContext _context;
};

TEST_F(UiDrawing, ShapesHaveCornersBordersAndFills) {
  const Ref<Shape> shape = ui.Shape({.Top = Colors::Red, .Radius = 30, .Border = 10, .BorderColor = Blue});
  // The point (2, 2) is about 40 from the corner's centre at (30, 30), beyond the radius of 30, so
  // the scene shows there.
  ExpectPixels({{2, 2, Colors::Black}, {50, 4, Blue}, {50, 50, Colors::Red}});

  shape->SetFillFrom(FillFrom::Radial);
  shape->SetFillAmount(0.25f);
  // A quarter of the radial fill leaves the upper right part.
  ExpectPixels({{65, 65, Colors::Red}, {65, 35, Colors::Black}, {35, 65, Colors::Black}});
}

TEST_F(UiDrawing, GroupsFadeAndMasksClipAllButWhatIsSortedOnItsOwn) {
  const auto contents = [&] {
    ui.Shape(Colors::White).Size(Side);
    ui.ScreenCanvas(1, [&] { ui.Shape(Colors::Red); }).Size(10).Offset(40, 40);
  };
  // The panel covers 30 to 70, so pixel 29 is the first one masked. The nested canvas, centred at
  // (90, 90), escapes the mask but still takes the group's half alpha.
  ui.Panel(contents).Size(40).With<Mask>().With<CanvasGroup>()->SetAlpha(0.5f);
  ExpectPixels({{30, 50, Colors::White * 0.5f}, {29, 50, Colors::Black}, {90, 90, Colors::Red * 0.5f}});
}

TEST_F(UiDrawing, MoreTexturesThanSlotsEachShowUpright) {
  constexpr int Stripes = 10;
  const auto shade = [](int stripe) { return Colors::Green * (static_cast<float>(stripe) / Stripes); };
  ui.Row([&] {
      // WithAlpha restores the alpha that multiplying the colour has reduced.
      for (int i = 0; i < Stripes; ++i) ui.RawImage(TextureOf(shade(i).WithAlpha(1), Blue)).Grow();
    }).Align(Align::Stretch);
  // Ten textures don't fit into one call, so the batch has to split and start again with the
  // remaining ones.
  EXPECT_EQ(Collected().Calls().size(), 2u);
  for (int i = 0; i < Stripes; ++i) ExpectPixels({{i * 10 + 5, 90, shade(i)}, {i * 10 + 5, 10, Blue}});
}

// The quads' indices reach the driver only when they change, so each frame must still show its own shapes.
TEST_F(UiDrawing, EveryFrameShowsItsShapesAsTheirCountGrowsAndShrinks) {
  ui.Shape(Colors::Red).Size(20).Offset(-30, 0);
  ExpectPixels({{20, 50, Colors::Red}, {50, 50, Colors::Black}});

  const Ref<Shape> middle = ui.Shape(Blue).Size(20);
  const Ref<Shape> right = ui.Shape(Colors::White).Size(20).Offset(30, 0);
  ExpectPixels({{20, 50, Colors::Red}, {50, 50, Blue}, {80, 50, Colors::White}});

  Destroy(right->GetObject());
  // The destroyed shape gets a frame before the next picture. The hidden one below does not, so
  // hiding has to show at once.
  RunFrames();
  ExpectPixels({{20, 50, Colors::Red}, {50, 50, Blue}, {80, 50, Colors::Black}});
  middle->GetObject().SetActive(false);
  ExpectPixels({{20, 50, Colors::Red}, {50, 50, Colors::Black}, {80, 50, Colors::Black}});
}

TEST_F(UiDrawing, AWorldCanvasIsFilmedAndShownUpright) {
  Camera& camera = Spawn<Camera>();
  // Five units from middle to edge make 10 pixels a unit, so the canvas at (3, 3) appears at 50 +
  // 30 = 80 on both axes.
  camera.OrthographicSize = 5;
  // A clear background lets the blue shape behind the image show wherever the camera saw nothing.
  camera.Background = Colors::Clear;
  camera.TargetTexture = std::make_shared<RenderTexture>(Side, Side);
  Builder scene;
  scene.WorldCanvas(0.1f, [&] { scene.Shape(Colors::Red).Size(30); }).GetObject().SetPosition({3, 3, 10});
  ui.Shape(Blue);
  ui.RawImage(camera.TargetTexture);
  ExpectPixels({{80, 80, Colors::Red}, {80, 20, Blue}, {20, 80, Blue}});
}

}  // namespace
}  // namespace Engine::Ui
