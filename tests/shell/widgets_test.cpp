/*
 * Exercises single widgets of the shell: each test builds one through ui or spawns it, drives it
 * with taps, values or simulated time, and reads back what is on screen through See, Texts and
 * WorldBounds. Some stop the game's clock to show that a widget runs on real time. Others count
 * the world's objects or visible texts to show that nothing stays behind.
 */
#include "engine/scene/time.h"
#include "shell/toasts/game_notifications_controller.h"
#include "shell/tooltips/tooltip.h"
#include "shell/widgets/button_state_handler.h"
#include "shell/widgets/cenetered_grid_layout_group.h"
#include "shell/widgets/custom_interval_slider.h"
#include "shell/widgets/edit_text_view.h"
#include "shell/widgets/ui_with_timer.h"
#include "support/shell_game.h"

namespace Brinehold {
namespace {

using Engine::Vec2;
using testing::ElementsAre;
using Widgets = ShellGame;

TEST_F(Widgets, TheTextDialogRefusesAnEmptyTextAndAnswersBeforeItCloses) {
  EditTextView& view = *ui.View<EditTextView>();
  // The view is built active and must hide itself once it has started, as nobody has asked for it.
  RunFrames();
  EXPECT_FALSE(view.IsActive());

  std::vector<std::string> calls;
  view.Show(
      "", 30, Ui::ContentType::Name, [] { return "Gull Rock"; },
      [&](const std::string& text) { calls.push_back(text); }, [&] { calls.push_back("closed"); });
  RunSeconds(0.5);
  // The message lasts between 0.4 and 0.6 s. The second look comes 0.8 s after the first tap, so
  // the message can be there only if the second tap started its time anew.
  for (int attempt = 0; attempt < 2; ++attempt) {
    ASSERT_TRUE(Tap("ConfirmButton"));
    RunSeconds(0.4);
    EXPECT_TRUE(See("ErrorMessage"));
  }
  RunSeconds(0.2);
  EXPECT_FALSE(See("ErrorMessage"));

  ASSERT_TRUE(Tap("RandomizeButton"));
  ASSERT_TRUE(Tap("ConfirmButton"));
  // The dialog is already closing, so a second tap must not deliver the text twice.
  EXPECT_FALSE(Tap("ConfirmButton"));
  RunSeconds(0.3);
  EXPECT_THAT(calls, ElementsAre("Gull Rock", "closed"));
  EXPECT_FALSE(view.IsActive());
}

TEST_F(Widgets, AViewStaysWhenShownBeforeItsStartOrDuringItsHiding) {
  EditTextView& view = *ui.View<EditTextView>();
  // Shown before its first frame, the view must not be hidden by its own start. The empty
  // functions are allowed, and without a source of names there is no randomize button.
  view.Show("Reef", 30, Ui::ContentType::Name, {}, {}, {});
  RunSeconds(0.5);
  EXPECT_FALSE(See("RandomizeButton"));
  ASSERT_TRUE(Tap("CancelButton"));

  RunSeconds(0.1);
  // The hiding begun by the cancel tap is still under way; showing the view again must call it
  // off, or the view would vanish a moment later.
  view.ShowView();
  RunSeconds(1);
  EXPECT_TRUE(Tap("CancelButton"));
}

TEST_F(Widgets, TheSliderSnapsToItsStepsWithHalvesToTheEvenOne) {
  CustomIntervalSlider& slider = *ui.View<CustomIntervalSlider>();
  float heard = 0;
  slider.OnValueChanged.Subscribe(*this, [&](float value) { heard = value; });
  const struct {
    float set, snapped;
    const char* text;
  } cases[] = {{3.26f, 3.5f, "3.5"}, {3.25f, 3, "3.0"}, {99, 10, "10.0"}, {0, 0.5f, "0.5"}};
  for (const auto& c : cases) {
    slider.SetValue(c.set);
    RunFrames();
    EXPECT_EQ(heard, c.snapped);
    EXPECT_THAT(Texts(), ElementsAre(c.text));
  }
}

TEST_F(Widgets, TheGridCentresItsLastRow) {
  std::vector<Ref<Ui::Rect>> cells;
  const auto grid = ui.Container<CeneteredGridLayoutGroup>(
      [&] {
        // Seven cells in three columns make rows of 3, 3 and 1, so cell 6 stands alone and belongs
        // under cell 4, the middle of the row above.
        for (int i = 0; i < 7; ++i) cells.push_back(ui.Panel());
      },
      3, Vec2{100});
  const auto middleOf = [&](int index) { return cells[index]->WorldBounds().Center().x; };
  EXPECT_LT(middleOf(3), middleOf(4));
  EXPECT_FLOAT_EQ(middleOf(6), middleOf(4));

  // A hidden cell must not count: six remain, the last row is full, and cell 3 returns to its
  // place under cell 0.
  cells.back()->SetActive(false);
  grid.GetRect().LayoutNow();
  EXPECT_FLOAT_EQ(middleOf(3), middleOf(0));
}

TEST_F(Widgets, APictureIsGreyWhileItsButtonIsDisabled) {
  const auto face = ui.Shape(Theme::Go);
  Ui::Button& button = *face.With<Ui::Button>();
  face.With<ButtonStateHandler>(*face);
  button.SetInteractable(false);
  // No frame runs in this test, so the colour must change within SetInteractable itself, and the
  // original one must be restored.
  EXPECT_EQ(face->GetColor(), ButtonStateHandler::DisabledColor);
  button.SetInteractable(true);
  EXPECT_EQ(face->GetColor(), Theme::Go);
}

TEST_F(Widgets, ATimedWidgetRefreshesInRealTimeWhileItIsSwitchedOn) {
  struct Counter : UIWithTimer {
    void OnUIUpdate() override {
      UIWithTimer::OnUIUpdate();
      ++Refreshes;
    }
    int Refreshes = 0;
  };
  auto& counter = Engine::Spawn<Counter>();
  counter.Init(1);
  Engine::Time::SetScale(0);
  RunSeconds(2);
  EXPECT_EQ(counter.Refreshes, 0);
  counter.SetUpdateState(true);
  RunSeconds(2.5);
  // Three refreshes fit into 2.5 s at an interval of one second only if the first does not wait
  // for a full interval.
  EXPECT_EQ(counter.Refreshes, 3);
}

TEST_F(Widgets, SevenToastsShowNewestFirstAndTheEighthWaitsItsTurn) {
  auto& toasts = Engine::Spawn<GameNotificationsController>();
  Engine::Time::SetScale(0);
  int hidden = 0;
  // All eight are requested in the same frame; the last must wait until there is room, and each
  // reports once when it is hidden.
  for (int i = 1; i <= 8; ++i) toasts.ShowNotification({std::to_string(i), {}, [&] { ++hidden; }});
  RunSeconds(1.5);
  EXPECT_THAT(Texts(), ElementsAre("7", "6", "5", "4", "3", "2", "1"));
  RunSeconds(2);
  EXPECT_THAT(Texts(), ElementsAre("8"));
  EXPECT_EQ(hidden, 7);
  RunSeconds(0.6);
  EXPECT_THAT(Texts(), ElementsAre());
  EXPECT_EQ(hidden, 8);
}

// It keeps clear of the row of its control, where the buttons beside it are, and stays on the screen.
TEST_F(Widgets, ATooltipHangsUnderItsControlOrStandsOverIt) {
  const auto windowAt = [&](Vec2 point) {
    PopupManager::ShowTooltip({"Rope", "Holds things together."}, {point, 0});
    RunSeconds(0.3);
    return See("TooltipWindow")->Subject->Get<Ui::Rect>()->WorldBounds();
  };
  const auto width = static_cast<float>(Screen.Width());
  // The layout is 1080 units wide, so this converts units to pixels of the simulated screen.
  const float unit = width / 1080;
  // Half the height of a touch target plus a small gap: the distance kept from the control's
  // centre.
  const float clearance = (Theme::TouchSize / 2 + Theme::SmallGap) * unit;

  const Ui::Box free = windowAt({width / 2, 600});
  EXPECT_NEAR(free.Center().x, width / 2, 0.1);
  EXPECT_NEAR(free.Max.y, 600 - clearance, 0.1);

  // There is no room under a control 5 pixels from the bottom, so the window stands over it.
  // Sideways it is pushed back to 20 units from the screen's edge.
  const Ui::Box cornered = windowAt({width - 5, 5});
  EXPECT_NEAR(cornered.Max.x, width - 20 * unit, 0.1);
  EXPECT_NEAR(cornered.Min.y, 5 + clearance, 0.1);

  const Ui::Box leftmost = windowAt({5, 600});
  EXPECT_NEAR(leftmost.Min.x, 20 * unit, 0.1);
}

TEST_F(Widgets, ATooltipGivesWayToTheNextAndLeavesNothingBehind) {
  const int objects = Engine::World::Current().ObjectCount();
  PopupManager::ShowTooltip({"First", ""}, {40, 600, 0});
  RunSeconds(0.1);
  ASSERT_TRUE(Tap("TooltipWindow"));
  // The second tooltip comes right after the tap on the first, without a frame between, and must
  // be the only one left.
  PopupManager::ShowTooltip({"Second", ""}, {40, 600, 0});
  RunSeconds(1);
  EXPECT_THAT(Texts(), ElementsAre("Second"));

  ASSERT_TRUE(Tap("CloseClickableArea"));
  RunSeconds(0.3);
  EXPECT_EQ(Engine::World::Current().ObjectCount(), objects);
}

}  // namespace

}  // namespace Brinehold
