/*
 * Headers draw their own selected look, and the menu keeps one of them marked by clearing all
 * before it marks another. Clicks and SelectTab both end in OnTabClick.
 */
#include "shell/kit/tab_menu.h"

#include "shell/kit/kit.h"
#include "shell/kit/tap_feedback.h"

namespace Brinehold {
namespace {

constexpr Slab::Form HeaderForm{.Lip = 12, .IsGlossy = true};
constexpr float FontSize = 42;

}  // namespace

void TabMenuItem::Build(Kit& ui) {
  ui.Self().Height(Theme::TouchSize);
  // The flat plate is always there; the raised slab covers it while the tab is selected.
  ui.Shape(Theme::Card, HeaderForm.Radius).Margin({.Bottom = HeaderForm.Lip / 2});
  _focusImage = ui.Add<Slab>(Theme::ShadesOf(Tone::Sea), HeaderForm);
  _title = ui.Label(Style::Button)
               .Margin({.Left = Theme::SmallGap, .Right = Theme::SmallGap, .Bottom = HeaderForm.Lip});
  SetSelected(false);
  Clicked.Subscribe(*this, PlayTapFeedback);
}

void TabMenuItem::SetSelected(bool isSelected) {
  Engine::Text::TextStyle style = Theme::TextStyleOf(Style::Button);
  style.Size = FontSize;
  style.OutlineColor = Theme::Navy;
  if (!isSelected) {
    style.Tint = Theme::MutedInk;
    style.OutlinesOnlyBrightLetters = true;
  }
  _title->SetStyle(style);
  _focusImage->SetActive(isSelected);
}

// The slab's active flag is the state itself, so no second flag can disagree with it.
bool TabMenuItem::IsSelected() const { return _focusImage->IsActive(); }

void TabMenu::Assemble() {
  // Hidden headers are included, so they work once they are shown.
  _tabs = GetObject().GetAllInChildren<TabMenuItem>(Engine::Inactive::Include);
  for (const Ref<TabMenuItem>& tab : _tabs) tab->Clicked.Subscribe(*this, [this, tab] { OnTabClick(*tab); });
  SelectTab(0);
}

void TabMenu::SelectTab(int index) {
  // std::ssize is signed, so the comparison suits an int. With no tabs, index 0 does nothing.
  if (index >= 0 && index < std::ssize(_tabs)) OnTabClick(*_tabs[index]);
}

void TabMenu::DeactivateAllTabs() {
  for (const Ref<TabMenuItem>& tab : _tabs) tab->SetSelected(false);
}

void TabMenu::OnTabClick(TabMenuItem& tab) {
  DeactivateAllTabs();
  tab.SetSelected(true);
}

}  // namespace Brinehold
