/*
 * Drives popups through PopupManager in a simulated shell game, where time moves only by
 * RunSeconds and RunFrames and buttons are pressed by name with Tap. The fixture registers the
 * popup types and records each order that OnPopupStateChanged announces, while callbacks append
 * words to a story, so a test can compare whole sequences and not just end states. Window tests
 * compare screen boxes, in which y grows upwards.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "shell/kit/kit.h"
#include "shell/kit/window_frame.h"
#include "shell/popups/info_popup.h"
#include "shell/popups/popup_manager.h"
#include "shell/scenes/scene_loader.h"
#include "shell/toasts/game_notifications_controller.h"
#include "support/shell_game.h"

namespace Brinehold {
namespace {

using testing::ElementsAre;

// The type is a template argument because each popup needs its own C++ class to be registered and
// shown by; the window itself has an empty body.
template <PopupType Kind>
class PlainPopup : public Popup {
 public:
  static constexpr PopupType Type = Kind;
  PlainPopup() : Popup(Type) {}
  void Build(Kit& ui) { BuildWindow(ui, "Plain", {}); }
};

using Shop = PlainPopup<PopupType::Shop>;

// Tall enough that its ribbon stands where the toasts would.
template <PopupType Kind, int ListHeight>
class TallPopup : public Popup {
 public:
  static constexpr PopupType Type = Kind;
  TallPopup() : Popup(Type) {}
  void Build(Kit& ui) {
    // The panel in the list gives the window its height, so ListHeight alone decides how much of
    // the screen is taken.
    BuildWindow(ui, "Tall", [&] { ui.List({}, [&] { ui.DarkPanel().Height(ListHeight); }); });
  }
};

// As tall as the screen allows, and one that leaves room below it.
using FullPopup = TallPopup<PopupType::Market, 5000>;
using LongPopup = TallPopup<PopupType::Merchant, 1700>;

class Popups : public ShellGame {
 protected:
  Popups() {
    auto& popups = PopupManager::Instance();
    popups.Register<InfoPopup>();
    // The shop is registered with a place for the top bar, which is why opening it announces an
    // order of 100, while a notice alone announces none.
    popups.Register<Shop>(TopBarPlace::InFront);
    popups.Register<FullPopup>();
    popups.Register<LongPopup>();
    PopupManager::OnPopupStateChanged.Subscribe(
        *this, [this](std::optional<int> order) { orders.push_back(order); });
  }

  // Its frame and ribbon, once it has opened.
  template <typename T>
  Ui::Box OpenWindow() {
    // Call this with no other window open: FindFirst has no way to tell whose frame it returns.
    PopupManager::Show<T>();
    RunSeconds(1);
    return Engine::FindFirst<WindowFrame>()->ScreenBounds();
  }

  std::vector<std::optional<int>> orders;
  std::vector<std::string> story;
};

TEST_F(Popups, OneOfATypeOpensAndClosesInHalfASecondOfRealTime) {
  // With the game's clock stopped, the popup can open and close only if it counts real time.
  Engine::Time::SetScale(0);
  PopupManager::Show<Shop>(
      [&](Shop& shop) { shop.OnPopupClosed.Subscribe(*this, [&] { story.push_back("closed"); }); });
  // The type is already requested, so this call must be dropped together with its callback.
  PopupManager::Show<Shop>([](Shop&) { FAIL(); });
  RunSeconds(1);
  ASSERT_TRUE(Tap("CloseButton"));
  // Checks at 0.4 s and 0.55 s after the tap bracket the half second: the popup still counts as
  // open at the first and is gone at the second.
  RunSeconds(0.4);
  EXPECT_TRUE(PopupManager::IsPopupOpened(PopupType::Shop));
  RunSeconds(0.15);
  EXPECT_FALSE(PopupManager::IsPopupOpened(PopupType::Shop));
  EXPECT_THAT(story, ElementsAre("closed"));
  EXPECT_FALSE(Engine::FindFirst<Shop>());
}

TEST_F(Popups, ARequestThatComesToNothingFreesItsType) {
  PopupManager::Show<PlainPopup<PopupType::Crew>>();
  EXPECT_EQ(Logged.Take("Popup with id Crew does not exist!"), 1);
  // The temporary owner dies at the end of this statement, before a frame has run, so the request
  // must lapse without calling back and without leaving the type marked as open.
  PopupManager::Show<Shop>(Engine::Tracked{}, [](Shop&) { FAIL(); });
  RunFrames();
  EXPECT_FALSE(PopupManager::IsPopupOpened(PopupType::Crew));
  EXPECT_FALSE(PopupManager::IsPopupOpened(PopupType::Shop));
}

TEST_F(Popups, TheTopBarFollowsThePopupsThatAreStillOpen) {
  InfoPopup::ShowNotice("Under", "the shop");
  PopupManager::Show<Shop>();
  RunFrames();
  PopupManager::TryClosePopup(PopupType::Info);
  InfoPopup::ShowNotice("Over", "the shop");
  RunFrames(2);
  // The second notice opened after the shop, so its canvas must lie above the 100 announced for
  // the top bar.
  EXPECT_EQ(Engine::FindFirst<InfoPopup>()->GetObject().Get<Ui::Canvas>()->SortingOrder(), 150);
  PopupManager::TryClosePopup(PopupType::Info);
  PopupManager::TryClosePopup(PopupType::Shop);
  // One entry for each change: notice opens (none), shop opens (100), first notice closes, second
  // opens, second closes (100 each time, as the shop is still there), shop closes (none). No frame
  // runs after the last two closes, so the change must be announced during TryClosePopup.
  EXPECT_THAT(orders, ElementsAre(std::nullopt, 100, 100, 100, 100, std::nullopt));
}

TEST_F(Popups, AToastGoesBelowATallWindowOrElseAboveItAndBackWhenItCloses) {
  auto& toasts = Engine::Spawn<GameNotificationsController>();
  // Shows a toast, gives it half a second to settle and returns the bounds of its label, which is
  // found by its text.
  const auto toastBox = [&] {
    toasts.ShowNotification({"Ahoy"});
    RunSeconds(0.5);
    for (const Ref<Ui::Label>& label : Engine::FindAll<Ui::Label>()) {
      if (label->GetText() == "Ahoy") return label->GetObject().Get<Ui::Rect>()->WorldBounds();
    }
    ADD_FAILURE() << "no toast";
    return Ui::Box{};
  };
  const Ui::Box usual = toastBox();
  // The earlier toast must be gone before the next one is measured, because toastBox takes the
  // first label that reads "Ahoy".
  RunSeconds(2);

  const auto closeWindow = [&](PopupType type) {
    PopupManager::TryClosePopup(type);
    RunSeconds(3);
    EXPECT_EQ(toastBox(), usual);
    RunSeconds(2);
  };

  // Below it, where it hides nothing of the top bar.
  const Ui::Box longWindow = OpenWindow<LongPopup>();
  const Ui::Box below = toastBox();
  // Shows that the window really covers the usual place; otherwise the toast would have no reason
  // to move.
  EXPECT_TRUE(usual.Overlaps(longWindow));
  EXPECT_LT(below.Max.y, longWindow.Min.y);
  closeWindow(LongPopup::Type);

  // With no room below, above it.
  const Ui::Box fullWindow = OpenWindow<FullPopup>();
  const Ui::Box above = toastBox();
  EXPECT_TRUE(usual.Overlaps(fullWindow));
  EXPECT_GT(above.Min.y, fullWindow.Max.y);
  closeWindow(FullPopup::Type);
}

TEST_F(Popups, AQuestionMustBeAnsweredAndIsAnsweredOnce) {
  InfoPopup::Ask(*this, {.Title = "Sell",
                         .Message = "Really?",
                         .CancelButtonText = "No",
                         .OnConfirmed = [&] { story.push_back("yes"); },
                         .OnCancel = [&] { story.push_back("no"); }});
  RunSeconds(1);
  EXPECT_FALSE(Tap("CloseButton"));
  EXPECT_FALSE(Tap("CloseWindowClickableArea"));
  EXPECT_TRUE(Tap("OkButton"));
  // No time has passed since the other answer, so the buttons must go dead at the tap and not when
  // the window has finished closing.
  EXPECT_FALSE(Tap("CancelButton"));
  EXPECT_THAT(story, ElementsAre("yes"));
}

TEST_F(Popups, ASceneChangeBlocksTouchesUntilItHasFadedBack) {
  Engine::World::Get<Engine::Scenes>().Register(1, [&] { story.push_back("built"); });
  auto& loader = Engine::Spawn<SceneLoader>();
  PopupManager::Show<Shop>();
  loader.LoadScene(
      1, [&] { story.push_back("black"); }, [&] { story.push_back("live"); }, 2);
  // A load is already running, so this one must be ignored, callback included.
  loader.LoadScene(1, [] { FAIL(); });
  // After 0.9 s none of the callbacks has run, yet touches are blocked already. After 3.3 s all
  // have run, in the order black, built, live, and touches are still blocked until the fade ends.
  RunSeconds(0.9);
  EXPECT_FALSE(Tap("CloseButton"));
  EXPECT_THAT(story, ElementsAre());
  RunSeconds(2.4);
  EXPECT_FALSE(Tap("CloseButton"));
  EXPECT_THAT(story, ElementsAre("black", "built", "live"));
  RunSeconds(0.4);

  // A scene that is not registered must be logged once and must not leave touches blocked. The
  // button tapped below belongs to the shop opened before the change, so the popup has also
  // outlived its scene.
  loader.LoadScene(9);
  RunFrames(3);
  EXPECT_EQ(Logged.Take("no scene 9"), 1);
  EXPECT_TRUE(Tap("CloseButton"));
}

}  // namespace
}  // namespace Brinehold
