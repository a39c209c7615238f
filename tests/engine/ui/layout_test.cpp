/*
 * Builds small trees of rows, columns, grids and scrolls and compares where their rectangles end
 * up with sums done by hand. ShareRoom is tested alone first, since it decides how a line's room
 * is split. Prose stands in for text, with a height that depends on its width, and counts its
 * measurements. LiesAt reads a rectangle from the top left of the screen, which is 1080 by 1920
 * unless a test changes it.
 */
#include "platform/device.h"
#include "support/ui_world.h"

namespace Engine::Ui {
namespace {

using UiLayout = UiWorld;

// Wraps as text does: the narrower, the taller.
class Prose : public Graphic {
 public:
  static constexpr float LineHeight = 50;

  explicit Prose(float length) : _length(length) {}

  void SetLength(float length) {
    _length = length;
    // Sizes are kept until something is marked as changed, so without this call the old height
    // would stay in use.
    InvalidateLayout();
  }
  void Paint(Painter&, const Box&) override {}
  float PreferredWidth() override { return _length; }
  float PreferredHeight(float width) override {
    ++Measurements;
    // A length of 2400 in a width of 720 gives 3.33, so 4 lines and a height of 200.
    return std::ceil(_length / width) * LineHeight;
  }

  int Measurements = 0;

 private:
  float _length;
};

// Left, top, width and height, with the top counted from the top of the screen.
testing::AssertionResult LiesAt(const Ref<Rect>& rect, Vec4 expected) {
  const Box box = rect->WorldBounds();
  // World bounds have y pointing up, so the top edge is the screen's height less Max.y.
  const Vec4 actual{box.Min.x, static_cast<float>(CurrentDevice().Screen.Height()) - box.Max.y, box.Size()};
  if (glm::distance(actual, expected) < 0.01f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "it lies at " << actual.x << ", " << actual.y << " and measures "
                                     << actual.z << " x " << actual.w;
}

TEST(UiRoom, IsSharedByWeightAndTakenFromTheLargest) {
  const struct {
    const char* what;
    float room;
    std::vector<Claim> claims;
    std::vector<float> granted;
  } cases[] = {
      {"spare room stays spare", 500, {{{0, 100}}, {{0, 200}}}, {100, 200}},
      {"weights", 400, {{{100, 100}}, {{0, 10}, Unlimited, 1}, {{0, 250}, Unlimited, 2}}, {100, 100, 200}},
      {"a maximum passes the rest on", 400, {{{0, 0}, 50, 1}, {{0, 0}, Unlimited, 1}}, {50, 350}},
      {"a minimum takes from the rest",
       400,
       {{{300, 300}, Unlimited, 1}, {{0, 0}, Unlimited, 1}},
       {300, 100}},
      {"the largest give way", 500, {{{0, 100}}, {{0, 900}}, {{0, 300}}}, {100, 200, 200}},
      {"nothing goes below its minimum", 100, {{{80, 80}}, {{60, 200}}}, {80, 60}},
  };
  // Takes a copy, because ShareRoom writes its results into the claims.
  for (auto c : cases) {
    ShareRoom(c.room, c.claims);
    for (size_t i = 0; i < c.claims.size(); ++i)
      EXPECT_NEAR(c.claims[i].Granted, c.granted[i], 0.01f) << c.what;
  }
}

TEST_F(UiLayout, ARowWrapsItsTextAndGrowsToHoldIt) {
  Ref<Rect> row, icon, button;
  Ref<Prose> text;
  ui.Column([&] {
    row = ui.Row([&] {
              icon = ui.Panel().Size(100);
              text = ui.Add<Prose>(300).Grow();
              button = ui.Panel().Size(200, 80);
            })
              .Gap(10)
              .Padding(20);
  });
  EXPECT_TRUE(LiesAt(row, {0, 0, 1080, 140}));
  // The text gets 1080 less 40 of padding, 20 of gaps and 300 of fixed neighbours: 720. Its single
  // line of 50 is centred beside the icon of 100, at 20 + 25 = 45.
  EXPECT_TRUE(LiesAt(text->GetRect(), {130, 45, 720, 50}));
  EXPECT_TRUE(LiesAt(button, {860, 30, 200, 80}));

  text->SetLength(2400);
  // 2400 now needs four lines, so the row grows to 200 + 40 and centres the icon anew, at 20 + 50
  // = 70.
  EXPECT_TRUE(LiesAt(row, {0, 0, 1080, 240}));
  EXPECT_TRUE(LiesAt(icon, {20, 70, 100, 100}));
}

TEST_F(UiLayout, FollowsChildrenThatHideMoveAndGo) {
  Ref<Rect> first, second, third;
  const Ref<Rect> column = ui.Column([&] {
                               first = ui.Panel().Height(100);
                               second = ui.Panel().Height(200);
                               third = ui.Panel().Height(300);
                               // Anchored children stand outside the flow, so this large one must
                               // neither move the others nor stretch the column.
                               ui.Panel().Size(900).Anchor(Anchor::Center);
                             })
                               .Gap(10)
                               .AlignSelf(Align::Stretch, Align::Start);
  EXPECT_TRUE(LiesAt(third, {0, 320, 1080, 300}));

  second->SetActive(false);
  // A hidden child gives up its gap along with its height: 100 + 10.
  EXPECT_TRUE(LiesAt(third, {0, 110, 1080, 300}));
  second->SetHeight(50);
  EXPECT_EQ(second->Size().y, 50) << "a hidden one can still be measured";
  second->SetActive(true);
  third->GetObject().SetSiblingIndex(0);
  // The order is now third, first, second: 300 + 10 + 100 + 10 = 420.
  EXPECT_TRUE(LiesAt(second, {0, 420, 1080, 50}));
  Destroy(third->GetObject());
  first->GetObject().SetParent(&Root->GetObject());
  RunFrames();
  EXPECT_TRUE(LiesAt(column, {0, 0, 1080, 50}));
}

TEST_F(UiLayout, AWindowGrowsWithItsListUntilTheScreenIsFull) {
  Ref<ScrollView> list;
  Ref<Rect> footer;
  const Ref<Rect> window = ui.Column([&] {
                               ui.Panel().Height(100);
                               list = ui.Scroll();
                               footer = ui.Panel().Height(100);
                             })
                               .Width(800)
                               .Margin(60)
                               .AlignSelf(Align::Center);
  const auto addRows = [&](int count) {
    for (int i = 0; i < count; ++i) Builder{*list}.Panel().Height(200);
  };

  addRows(2);
  // The parts add up to 100 + 400 + 100 = 600, centred at (1920 - 600) / 2 = 660.
  EXPECT_TRUE(LiesAt(window, {140, 660, 800, 600}));
  EXPECT_EQ(list->Range(), 0);
  addRows(18);
  // Twenty rows need 4000, but the margins stop the window at 1920 - 120 = 1800. The list keeps
  // 1600 of that, which leaves 4000 - 1600 = 2400 to scroll.
  EXPECT_TRUE(LiesAt(window, {140, 60, 800, 1800}));
  EXPECT_TRUE(LiesAt(footer, {140, 1760, 800, 100}));
  EXPECT_EQ(list->Range(), 2400);

  // Scrolled to the end first, so that emptying the list leaves a position that has to be pulled
  // back to 0.
  list->ScrollTo(list->Range());
  list->Content().GetObject().DestroyChildren();
  RunFrames();
  EXPECT_EQ(list->Position(), 0);
}

TEST_F(UiLayout, AnchorsAndOffsetsSurviveAChangeOfScreen) {
  Screen.Notch = {.Top = 90};
  Ref<Rect> corner, cover, moved;
  ui.SafeArea([&] {
    corner = ui.Panel().Size(100).Anchor(Anchor::TopRight, {-20, -30});
    cover = ui.Panel().Fill(10);
    moved = ui.Panel().Size(100).AlignSelf(Align::End);
  });
  // Must come before SetPosition, which turns the new place into an offset from where layout has
  // put the panel.
  moved->LayoutNow();
  moved->GetObject().SetPosition({1000, 60, 0});
  // The notch's 90 comes on top of the offset's 30, giving 120.
  EXPECT_TRUE(LiesAt(corner, {960, 120, 100, 100}));
  EXPECT_TRUE(LiesAt(cover, {10, 100, 1060, 1810}));

  // Four to three, at half the scale.
  Screen.PortraitWidth = 720;
  Screen.PortraitHeight = 960;
  Screen.Notch = {.Top = 20};
  RunFrames();
  // In pixels all is halved: 720 - 10 - 50 = 660 from the left and 20 + 15 = 35 from the top.
  EXPECT_TRUE(LiesAt(corner, {660, 35, 50, 50}));
  // Aligned to the lower right, the panel's centre stood at (1030, 50), so moving it to (1000, 60)
  // left this offset. It is kept in units, whatever the scale.
  EXPECT_EQ(moved->AnchoredPosition(), Vec2(-30, 10));

  Screen.SetOrientation(Orientation::Landscape);
  RunFrames();
  EXPECT_EQ(Root->GetRect().Size(), Vec2(1920, 1440));
}

TEST_F(UiLayout, GridsFitOrShareTheirWidth) {
  std::vector<Ref<Rect>> cells;
  const auto addCells = [&] {
    cells.clear();
    for (int i = 0; i < 4; ++i) cells.push_back(ui.Panel().Aspect(2));
  };
  ui.Grid(Vec2{300, 100}, addCells).Gap(20);
  // Three cells and two gaps take 940 of 1080, and the 140 left over is halved between the sides.
  // The third cell starts at 70 + 2 * 320 = 710. A fixed cell size overrides the panels' own
  // aspect.
  EXPECT_TRUE(LiesAt(cells[2], {710, 0, 300, 100}));
  EXPECT_TRUE(LiesAt(cells[3], {70, 120, 300, 100}));

  ui.Grid(2, addCells).Gap(40).Padding(20);
  // Two columns share 1080 - 40 - 40 = 1000, and the aspect of 2 turns a width of 500 into a
  // height of 250.
  EXPECT_TRUE(LiesAt(cells[3], {560, 310, 500, 250}));
}

TEST_F(UiLayout, OnlyWhatChangedIsMeasuredAgain) {
  Ref<Prose> still, ticking;
  ui.Column([&] {
    ui.Row([&] { ticking = ui.Add<Prose>(100); });
    ui.Row([&] { still = ui.Add<Prose>(100); });
  });
  // Settles the first layout, whose measurements must not count.
  RunFrames();
  still->Measurements = ticking->Measurements = 0;
  RunFrames(3);
  EXPECT_EQ(ticking->Measurements, 0);

  ticking->SetLength(5000);
  RunFrames();
  EXPECT_GT(ticking->Measurements, 0);
  // The upper row grows from one line to five and pushes this one down, but being moved is no
  // reason to be measured.
  EXPECT_EQ(still->Measurements, 0);
}

// A builder with a part of its own. Tile::Build asks for this type, so View has to supply it even
// when called on the fixture's builder.
class ThemedBuilder : public Builder {
 public:
  using Builder::Builder;
  Node<Rect> Card() { return Panel().Size(300, 200); }
};

class Tile : public Component {
 public:
  void Build(ThemedBuilder& ui) { _card = ui.Card(); }
  // Notes whether Build had already set the card when the component woke.
  void Awake() override { WasBuiltWhenWoken = static_cast<bool>(_card); }

  bool WasBuiltWhenWoken = false;

 private:
  Ref<Rect> _card;
};

TEST_F(UiLayout, AViewIsBuiltBeforeItWakesAndTakesItsContentsSize) {
  Ref<Tile> tile;
  ui.Row([&] { tile = ui.View<Tile>(); });
  EXPECT_TRUE(tile->WasBuiltWhenWoken);
  EXPECT_EQ(tile->GetObject().Name(), "Tile");
  // The tile has no size of its own: it takes the card's 300 by 200, and the row centres it at
  // (1920 - 200) / 2 = 860.
  EXPECT_TRUE(LiesAt(tile->GetObject().Get<Rect>(), {0, 860, 300, 200}));
}

}  // namespace
}  // namespace Engine::Ui
