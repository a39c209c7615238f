/*
 * Builds the button for one level and dresses it by the player's progress. Build makes all the
 * parts, and Setup then picks the level's data and shows either the lock or the number and star
 * count. An unlocked level goes on to ShowUnlocked, which adds an arc of stars if it is completed,
 * or a sunburst and the captain's pin if not. A tap creates the mission from the stored level data
 * and passes it to the popup.
 */
#include "missions/saga/level_view.h"

#include <fmt/core.h>

#include "missions/launch/mission_popup.h"
#include "missions/saga/captain_pin.h"
#include "missions/saga/saga_missions.h"
#include "missions/saga_service.h"
#include "shell/effects/sunburst.h"
#include "shell/popups/popup_manager.h"
#include "state/data/common_game_assets.h"
#include "state/util/constants.h"

namespace Brinehold {
namespace {

namespace Anchor = Ui::Anchor;

constexpr float ButtonSide = 132;
constexpr float LockedScale = 0.66f;
constexpr float LockSize = 84;
constexpr float NumberSize = 60;
constexpr float LineOverlap = 14;
constexpr float BadgeSize = 68;
constexpr float BadgeRim = 4;
constexpr float BadgeInset = 6;
constexpr Engine::Vec2 BadgeOffset{6, 16};
constexpr float GlowSize = 380;

// The stars stand on an arc around the button's middle.
constexpr float StarSize = 64;
constexpr float StarRadius = 84;
constexpr float DegreesPerStar = 36;

const char* KindIconOf(const MapSagaLevelData& level) {
  // Sea missions must leave here, before EnemiesData is dereferenced: the line below counts on a
  // land mission having it.
  if (!level.IsLandMission()) return "icons/ship";
  return level.EnemiesData->HasBoss ? "icons/skull" : "icons/swords";
}

}  // namespace

void LevelView::Build(Kit& ui) {
  _button = ui.Button("").Name("LevelButton").Size(ButtonSide).OnClick(*this, &LevelView::StartMission);
  // The button's own text is empty. Number, stars and lock share one column in its face, and Setup
  // switches them on and off, so a locked level shows the lock alone.
  ui.Inside(_button->Face().GetObject(), [&] {
    ui.Column([&] {
        _levelText = ui.Label(Style::Hud).Name("LevelNumberText");
        _starsText = ui.Label(Style::HudSmall).Name("StarsText");
        _lockUI = ui.Icon(Sprite{"icons/lock"}, LockSize).Name("LockUI");
      }).Gap(-LineOverlap);
  });
  _levelText->SetFontSize(NumberSize);

  ui.Stack([&] { _kindIcon = ui.Image().Fill(BadgeInset); })
      .Size(BadgeSize)
      .Anchor(Anchor::BottomRight, BadgeOffset)
      .Pivot(Anchor::Center)
      .Background(
          {.Top = Theme::Wood, .Radius = Ui::FullyRound, .Border = BadgeRim, .BorderColor = Theme::Paper})
      .Untouchable();
}

// Nothing here undoes an earlier call: the locked scale is not set back, and the stars or the pin
// would be added a second time.
void LevelView::Setup(int levelId, int islandId) {
  _currentIslandId = islandId;
  // A pointer, not a copy. StartMission reads it at a later tap, so the level data has to outlive
  // this view.
  _levelData = &CommonGameAssets::GetMapSagaLevelData(islandId, levelId);
  _kindIcon->SetSprite(Sprite{KindIconOf(*_levelData)});

  const bool isUnlocked = SagaService().IsCurrentMapSagaIslandLevelUnlocked(islandId, levelId);
  _button->SetInteractable(isUnlocked);
  _levelText->SetActive(isUnlocked);
  _starsText->SetActive(isUnlocked);
  _lockUI->SetActive(!isUnlocked);
  if (isUnlocked) {
    ShowUnlocked();
  } else {
    GetObject().SetLocalScale(LockedScale);
  }
}

void LevelView::ShowUnlocked() {
  const int levelId = _levelData->LevelId;
  const int stars = SagaService().GetCurrentLevelStars(_currentIslandId, levelId);
  // Level ids count from 0, the numbers on the map from 1.
  _levelText->SetText(std::to_string(levelId + 1));
  _starsText->SetText(fmt::format(Constants::ProgressSourceText, stars, _levelData->TotalStars()));

  if (SagaService().GetMapSaga().GetIsland(_currentIslandId).IsLevelCompleted(levelId)) {
    _button->SetTone(Tone::Sea);
    ShowStars(stars);
  } else {
    _button->SetTone(Tone::Coral);
    Beckon();
  }
}

void LevelView::ShowStars(int stars) {
  Kit ui{*this};
  const int total = _levelData->TotalStars();
  for (int star = 0; star < total; ++star) {
    // Centres the arc on the top of the button. Three stars stand at -36, 0 and 36 degrees, two at
    // -18 and 18.
    const float degrees = (star - (total - 1) / 2.0f) * DegreesPerStar;
    // The angle is measured from straight up, so the sine gives x and the cosine y. Negative
    // angles lie to the left, and the stars fill up from there.
    const Engine::Vec2 direction{std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
    ui.Icon(Sprite{star < stars ? "currency/star" : "currency/star_empty"}, StarSize)
        .Anchor(Anchor::Center, direction * StarRadius)
        .Rotate(degrees / 2)
        .Untouchable();
  }
}

void LevelView::Beckon() {
  Kit ui{*this};
  // Sibling index 0 puts the glow behind the parts that Build made. The pin is added last and
  // stays in front.
  ui.View<Sunburst>(Theme::Gold, GlowSize)
      .Anchor(Anchor::Center)
      .Untouchable()
      .GetObject()
      .SetSiblingIndex(0);
  ui.View<CaptainPin>().Anchor(Anchor::Top).Pivot(Anchor::Bottom);
}

void LevelView::StartMission() {
  PopupManager::Show<MissionPopup>(*this, [this](MissionPopup& popup) {
    // Made anew each time the popup is shown, so one briefing never reuses the mission of another.
    popup.ShowPopup(SagaMissions::CreateCurrentMission(_currentIslandId, *_levelData),
                    _levelData->GetMissionObjectives(), _levelData->EnemiesData);
  });
}

}  // namespace Brinehold
