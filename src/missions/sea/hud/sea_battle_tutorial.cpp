/*
 * Makes the two tutorial windows, hidden at first, and leads the player through them while game
 * time is stopped. ShowIfDue counts the showing, stops time and opens the first page. The button
 * there opens the second page, and the button on that one closes it and sets time going again.
 * Build must have run before any of this.
 */
#include "missions/sea/hud/sea_battle_tutorial.h"

#include "engine/scene/time.h"
#include "missions/sea/hud/lesson_pictures.h"
#include "platform/device.h"
#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float PageWidth = 1560;
constexpr float PictureHeight = 380;
constexpr float TextHeight = 110;  // Two lines.
constexpr float ButtonWidth = 460;

void BuildLesson(Kit& ui, void (*picture)(Kit&), std::string_view heading, std::string_view text) {
  ui.Column([&] {
      ui.Seascape([&] { ui.Panel([&] { picture(ui); }); }).Height(PictureHeight);
      ui.Label(Style::Heading, heading).AlignSelf(Ui::Align::Center);
      ui.Label(Style::Message, text).MinHeight(TextHeight);
    })
      .Gap(Theme::SmallGap)
      .Grow();
}

Ref<Object> BuildPage(Kit& ui, std::string_view title, const Ui::Contents& lessons, std::string_view button,
                      SeaBattleTutorial& tutorial, void (SeaBattleTutorial::*goOn)()) {
  const auto page = ui.Window(title, [&] {
    ui.Row(lessons).Gap(2 * Theme::Gap).Align(Ui::Align::Start);
    ui.Button(button).Width(ButtonWidth).OnClick(tutorial, goOn);
  });
  page->SetMaxWidth(PageWidth);
  // The page's own button has to be the way on, since that path ends in ExitTheTutorial, which
  // restarts time.
  page->CloseButton().SetActive(false);
  return page.Hidden();
}

}  // namespace

void SeaBattleTutorial::Build(Kit& ui) {
  const auto sailing = [&] {
    BuildLesson(ui, LessonPictures::Steering, "Tap to steer",
                "Your ship sails by itself. Tap the left or right side to turn.");
    BuildLesson(ui, LessonPictures::Dodging, "Double tap to dodge",
                "A red ring shows where a pirate's shot will land. Get clear!");
  };
  const auto fighting = [&] {
    BuildLesson(ui, LessonPictures::Aiming, "Pull back and let go",
                "Hold anywhere and pull like a slingshot. Sink every pirate!");
    BuildLesson(ui, LessonPictures::Flotsam, "Watch the water",
                "Bombs and islands hurt. Repair kits mend your hull.");
  };
  _tutorialPart1 =
      BuildPage(ui, "Take the helm", sailing, "Next", *this, &SeaBattleTutorial::MoveToSecondPageOfTutorial);
  _tutorialPart2 =
      BuildPage(ui, "Man the guns", fighting, "To battle!", *this, &SeaBattleTutorial::ExitTheTutorial);
}

void SeaBattleTutorial::ShowIfDue() {
  IPreferences& preferences = CurrentDevice().Preferences;
  const int showings = preferences.GetInt(CountKey);
  // Stored counts of 0 and 1 show the tutorial and become 1 and 2. From 2 on this returns before
  // time is stopped.
  if (showings >= TimesShown) return;
  preferences.SetInt(CountKey, showings + 1);
  // Counted and written out before the page opens, so a battle abandoned during the tutorial still
  // uses up a showing.
  preferences.Flush();
  Time::SetScale(0);
  _tutorialPart1->SetActive(true);
}

void SeaBattleTutorial::MoveToSecondPageOfTutorial() {
  _tutorialPart1->SetActive(false);
  _tutorialPart2->SetActive(true);
}

void SeaBattleTutorial::ExitTheTutorial() {
  _tutorialPart2->SetActive(false);
  // Time goes back to normal speed, whatever the scale was before ShowIfDue.
  Time::SetScale(1);
}

}  // namespace Brinehold
