#pragma once

#include <array>
#include <string>

#include "shell/popups/popup.h"
#include "state/data/map_saga_presets.h"

namespace Brinehold {

// Tells the story of a region that has just been won, and asks its riddle. The right picture brings a reward
// and a wrong one costs energy; closing the window does neither. Any of the three ends the riddle, in the
// same frame as what it brings; until then the island asks it again whenever its map is shown.
class RegionPopup final : public Popup {
 public:
  static constexpr PopupType Type = PopupType::Region;
  static constexpr char RegionText[] = "Region";

  RegionPopup() : Popup(Type) {}
  void Build(Kit& ui);
  void ShowPopup(const MapSagaIslandRegion& region);

 private:
  // The riddle is asked only once, so a stray tap must not dismiss it.
  void ForceClose() override {}
  void OnCloseButtonClicked() override;

  void BuildPicture(Kit& ui);
  void BuildAnswer(Kit& ui, int answerId);
  void SelectAnswer(int answerId);
  static void PayForWrongAnswer();

  Ref<Ui::Image> _picture;
  Ref<Ui::Label> _titleText;
  Ref<Ui::Label> _storyText;
  std::array<Ref<PushButton>, MapSagaIslandRegionStory::AnswerCount> _quizAnswerButtons;
  const MapSagaIslandRegionStory* _story = nullptr;
  std::string _regionId;
};

}  // namespace Brinehold
