#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// One header of a TabMenu: raised and coloured while it is selected, flat otherwise.
class TabMenuItem final : public Ui::Button {
 public:
  void Build(Kit& ui);

  void SetSelected(bool isSelected);
  bool IsSelected() const;
  Ui::Label& Title() const { return *_title; }

 private:
  Ref<Slab> _focusImage;
  Ref<Ui::Label> _title;
};

// A strip of tab headers. It only marks the one that was clicked: its owner shows and hides the pages.
class TabMenu final : public Engine::Component {
 public:
  // Takes over the headers among its object's children.
  void Assemble() override;

  // Marks a header without clicking it. An index beyond the last changes nothing.
  void SelectTab(int index);
  void DeactivateAllTabs();

 private:
  void OnTabClick(TabMenuItem& tab);

  std::vector<Ref<TabMenuItem>> _tabs;
};

}  // namespace Brinehold
