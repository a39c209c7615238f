/*
 * Shows the saga's total of stars in a chip, which Build has to make before Start fills it.
 */
#include "missions/saga/stars_panel.h"

#include "missions/saga_service.h"
#include "shell/kit/kit.h"

namespace Brinehold {

void StarsPanel::Build(Kit& ui) { _starsText = ui.Chip(Sprite{"currency/star"}); }

void StarsPanel::Start() { RefreshStarsText(SagaService().GetTotalStarsCount()); }

void StarsPanel::RefreshStarsText(int stars) { _starsText->SetText(std::to_string(stars)); }

}  // namespace Brinehold
