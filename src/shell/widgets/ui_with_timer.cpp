/*
 * Runs OnUIUpdate when more than the interval has passed in unscaled time since the last update.
 */
#include "shell/widgets/ui_with_timer.h"

#include "engine/scene/time.h"

namespace Brinehold {

void UIWithTimer::TryUpdateUI() {
  if (_isUpdating && Engine::Time::UnscaledNow() > _lastUpdateTime + _interval) OnUIUpdate();
}

void UIWithTimer::OnUIUpdate() { _lastUpdateTime = Engine::Time::UnscaledNow(); }

}  // namespace Brinehold
