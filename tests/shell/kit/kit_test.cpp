/*
 * Builds the kit's buttons, tabs, lists and windows on a bare interface root and works them by
 * tapping at screen positions. A control is laid out by the kit, tapped at its centre, and then
 * its state, colour or click count is compared. The list tests refill the same tiles with
 * different counts, and the window test does so on several screens.
 */
#include "shell/kit/kit.h"

#include <numeric>

#include "shell/kit/tile_list.h"
#include "state/services/general_services_manager.h"
#include "support/ui_world.h"

namespace Brinehold {
namespace {

// The smallest tile that a TileList can fill: a card with a label for its number.
struct NumberTile : Engine::Component {
  void Build(Kit& ui) {
    ui.Card([&] { Number = ui.Label(Style::Heading); });
  }
  Ref<Ui::Label> Number;
};

class KitTest : public Ui::UiWorld {
 protected:
  static void Fill(TileList<NumberTile>& tiles, int count) {
    std::vector<int> numbers(count);
    // Numbers the tiles from 1, so a count of 3 gives 1, 2, 3 and a count of 0 an empty list.
    std::iota(numbers.begin(), numbers.end(), 1);
    tiles.Show(numbers, [](NumberTile& tile, int number) { tile.Number->SetText(std::to_string(number)); });
  }

  Kit kit{*Root};
};

TEST_F(KitTest, AButtonBuzzesWhenClickedAndIsGreyAndDeadWhenDisabled) {
  GeneralServicesManager::Create();
  int clicks = 0;
  const auto button =
      kit.Button("Drop <b>anchor</b>!").AlignSelf(Ui::Align::Center).OnClick(*this, [&] { ++clicks; });
  const Slab& slab = *button.GetObject().GetInChildren<Slab>();
  // The name comes from the caption, without its markup and punctuation: "Drop <b>anchor</b>!"
  // becomes DropAnchor, followed by Button.
  EXPECT_EQ(button.GetObject().Name(), "DropAnchorButton");

  button->SetInteractable(false);
  // A tone given while the button is disabled is kept but not shown. The face turns coral once the
  // button is enabled again.
  button->SetTone(Tone::Coral);
  Tap(CenterOf(button));
  EXPECT_EQ(slab.Shades().Face, Theme::Disabled);
  EXPECT_TRUE(Haptics.Played.empty());

  button->SetInteractable(true);
  Tap(CenterOf(button));
  EXPECT_EQ(slab.Shades().Face, Theme::Coral);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Haptics.Played.size(), 1u);
}

TEST_F(KitTest, EveryControlIsLargeEnoughForAThumb) {
  kit.Column([&] {
    kit.Row([&] {
      kit.Button("1", Tone::Wood, ButtonSize::Small);
      kit.IconButton(Sprite{"shapes/plus"});
      kit.PriceButton();
      kit.Checkbox();
      kit.Switch();
    });
    kit.Tabs([&] { kit.Tab("A"); });
    kit.Slider();
  });
  for (const Ref<Ui::Control>& control : Root->GetObject().GetAllInChildren<Ui::Control>()) {
    const Engine::Vec2 size = control->GetRect().Size();
    // The smaller side decides, so a wide but flat control fails too.
    EXPECT_GE(std::min(size.x, size.y), Theme::TouchSize) << control->GetObject().Name();
  }
}

TEST_F(KitTest, OneTabIsSelectedAtATime) {
  Ref<TabMenuItem> shop, requests;
  const auto menu = kit.Tabs([&] {
    shop = kit.Tab("Shop");
    requests = kit.Tab("Requests");
  });
  EXPECT_TRUE(shop->IsSelected() && !requests->IsSelected());

  // The second round taps the tab that is already selected, which must not deselect it.
  for (int i = 0; i < 2; ++i) {
    Tap(CenterOf(requests->GetRect()));
    EXPECT_TRUE(!shop->IsSelected() && requests->IsSelected());
  }
  // The two tabs have the indices 0 and 1. An index past them leaves the selection as it was.
  menu->SelectTab(2);
  EXPECT_TRUE(requests->IsSelected());
}

TEST_F(KitTest, AListReusesItsTilesAndSpeaksOnlyWhenEmpty) {
  const auto list = kit.List("Nothing here");
  TileList<NumberTile> tiles = list;
  // The counts fall to nothing and rise again, so tiles have to be hidden, brought back and added.
  for (const size_t count : {3, 0, 2, 4}) {
    Fill(tiles, count);
    RunFrames();
    EXPECT_EQ(list.GetObject().GetAllInChildren<NumberTile>().size(), count);
    EXPECT_EQ(tiles.Count(), count);
    EXPECT_EQ(list->EmptyMessage().IsActive(), count == 0);
  }
  // Four objects are left after showing 3, 2 and 4 tiles, the largest count and not the sum of
  // nine.
  EXPECT_EQ(list->Items().Children().size(), 4u);
}

TEST_F(KitTest, AWindowGrowsUntilTheScreenIsFullAndThenScrolls) {
  Ref<ScrollList> list;
  TileList<NumberTile> tiles;
  const auto window = kit.Window("Cargo", [&] { tiles = kit.List("Empty").Store(list); });

  // Three portrait screens of different proportions and one that is wider than high.
  for (const Engine::Vec2 screen : {Engine::Vec2{1080, 1920}, {1080, 2520}, {1536, 2048}, {1920, 1080}}) {
    Screen.PortraitWidth = static_cast<int>(screen.x);
    Screen.PortraitHeight = static_cast<int>(screen.y);
    for (const int count : {2, 40}) {
      Fill(tiles, count);
      RunSeconds(0.5);
      // Two tiles fit on all of these screens and forty on none, so there is something to scroll
      // just with forty.
      EXPECT_EQ(list->Scroller().Range() > 0, count == 40);
      for (Ui::Rect* part :
           {&window->Content(), &window->CloseButton().GetRect(), &window->Title().GetRect()}) {
        const Ui::Box bounds = part->WorldBounds();
        // A box lies wholly within the screen exactly when cutting it to the screen leaves it
        // unchanged.
        EXPECT_EQ(bounds.Intersection({{0, 0}, screen}), bounds)
            << screen.y << " " << part->GetObject().Name();
      }
    }
  }
}

TEST_F(KitTest, OnlyATapOutsideTheWindowReachesItsBackdrop) {
  int taps = 0;
  const auto window = kit.Window("Notice", [&] { kit.Label(Style::Message, "Hello"); });
  window->Backdrop().Clicked.Subscribe(*this, [&] { ++taps; });
  RunSeconds(0.5);

  Tap(CenterOf(window->Content()));
  Tap(CenterOf(window->Title().GetRect()));
  EXPECT_EQ(taps, 0);
  // Close to the corner of the screen, outside the window, so the backdrop gets the tap.
  Tap({20, 20});
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace Brinehold
