/*
 * Builds a selectable row for one kind of activity, with its picture, name and amount. Setup fills
 * the row after Build has made its widgets. A tap on it goes to Select, which updates the look
 * through ShowSelection and then raises OnSelected for the owner.
 */
#include "exploration/car/car_exploration_activity_item_ui.h"

#include "engine/tween/tweens.h"
#include "shell/kit/kit.h"
#include "shell/kit/tap_feedback.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr char FloatingChestActivityName[] = "Chests";
constexpr char SurvivorActivityName[] = "Survivors";
constexpr char IslandActivityName[] = "Islands";

constexpr Color PlainFrame{0, 0, 0, 1};
constexpr Color SelectedFrame{0, 1, 0, 1};
// Used both as padding and as extra corner radius, so the coloured border is 8 units wide and its
// outer corners follow the picture's rounded ones.
constexpr float FrameWidth = 8;
constexpr float IconSize = 150;
constexpr float CheckMarkSize = 76;
constexpr float SelectionPunch = 0.15f;
constexpr float SelectionPunchSeconds = 0.3f;

const char* NameOf(std::optional<RandomActivityType> type) {
  // An island isn't a RandomActivityType, so an empty value stands for it.
  if (!type) return IslandActivityName;
  if (type == RandomActivityType::FloatingChest) return FloatingChestActivityName;
  if (type == RandomActivityType::Survivor) return SurvivorActivityName;
  return "unknow";
}

}  // namespace

void CarExplorationActivityItemUI::Build(Kit& ui) {
  _selectButton = ui.Card([&] {
                      _frame = ui.Stack([&] {
                                   ui.Seascape([&] {
                                       _icon = ui.Icon({}, IconSize).AlignSelf(Ui::Align::Center);
                                     }).Size(Theme::PictureSize);
                                 })
                                   .Padding(FrameWidth)
                                   .With<Ui::Shape>(Theme::White, Theme::Radius + FrameWidth);
                      // Takes up the free width, which pushes the check mark and the amount to the
                      // end of the row.
                      _nameText = ui.Label(Style::Heading).Grow();
                      _checkMark = ui.Icon(Sprite{"shapes/check"}, CheckMarkSize).Tint(Theme::Go);
                      _amountText = ui.Label(Style::Heading).Name("AmountText").Margin({.Right = Theme::Gap});
                    })
                      .Name("SelectButton")
                      .With<Ui::Button>()
                      .OnClick(*this, &CarExplorationActivityItemUI::Select);
}

void CarExplorationActivityItemUI::Setup(const Sprite& icon, int64_t amount,
                                         std::optional<RandomActivityType> randomActivityType) {
  _randomActivityType = randomActivityType;
  Unselect();
  // A kind with nothing to find is hidden, though its texts are still filled in. With
  // FloatingChest and an amount of 3, the row is shown and reads "Chests" and "3".
  SetActive(amount > 0);
  GetObject().SetName(NameOf(randomActivityType));
  _icon->SetSprite(icon);
  _nameText->SetText(NameOf(randomActivityType));
  _amountText->SetText(std::to_string(amount));
}

void CarExplorationActivityItemUI::Select() {
  PlayTapFeedback();
  ShowSelection(true);
  Tweens::PunchScale(_frame->GetObject(), Vec3{SelectionPunch}, SelectionPunchSeconds);
  // Raised last, so listeners find the row already marked as selected.
  OnSelected.Raise(*this);
}

void CarExplorationActivityItemUI::ShowSelection(bool isSelected) {
  // A selected row takes no more taps, so it can't raise OnSelected again until it is deselected.
  _selectButton->SetInteractable(!isSelected);
  _frame->SetColor(isSelected ? SelectedFrame : PlainFrame);
  _checkMark->SetActive(isSelected);
}

}  // namespace Brinehold
