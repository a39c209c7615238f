/*
 * Shows the temporary storage as a scrolling row with a square for each kind of goods, filled by
 * SetupStorage from what is stored at that moment.
 */
#include "screens/cargo/temporary_storage_ui.h"

#include "screens/cargo/hold.h"
#include "shell/kit/kit.h"
#include "state/model/cargo.h"
#include "state/util/constants.h"

namespace Brinehold {

void TemporaryStorageUI::Build(Kit& ui) {
  BuildPanel(ui, Theme::Sea, [&] {
    ui.Label(Style::Hud, Constants::TemporaryStoragePopupTitle);
    _temporaryCargoSlots = ui.Scroll(Ui::Horizontal).Gap(Theme::SmallGap).Height(BaseCargoSlotUI::Side);
    _hint = ui.Label(Style::HudSmall);
  });
}

void TemporaryStorageUI::SetupStorage(DraggableItemUI& draggableItemUI) {
  SetActive(true);
  const Cargo::TemporaryStorage& storage = Hold::Contents().RetrieveTempStorage();
  _temporaryCargoSlots.Show(storage, [&](TemporaryCargoSlotUI& view, const auto& kind) {
    // Each entry pairs a kind with its pieces, and the first piece serves as the sample. There
    // must be at least one, since front() on an empty list is undefined.
    view.Setup(kind.second.front(), draggableItemUI);
  });
  _hint->SetText(storage.empty() ? "Nothing is left behind."
                                 : "Tap or drag goods to swap them. The rest is lost.");
}

}  // namespace Brinehold
