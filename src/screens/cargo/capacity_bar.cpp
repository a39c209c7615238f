/*
 * Turns the taken space of the hold into the level and colour of a bar: 30 of 40 gives 0.75 in the
 * sea colour. The first Show sets the level directly, and later ones glide to it.
 */
#include "screens/cargo/capacity_bar.h"

#include "engine/tween/tweens.h"
#include "engine/ui/tweens.h"
#include "shell/kit/kit.h"
#include "state/model/cargo.h"

namespace Brinehold {
namespace {

constexpr float BarHeight = 80;
constexpr float GlideSeconds = 0.3f;

}  // namespace

void CapacityBar::Build(Kit& ui) { _bar = ui.ProgressBar(Theme::White).Height(BarHeight); }

void CapacityBar::Show(const Cargo& cargo) {
  // A full hold is settled first, so its share is exactly 1 without a division.
  const float share = cargo.IsFull() ? 1
                                     : static_cast<float>(cargo.GetTakenCargoSpace()) /
                                           static_cast<float>(cargo.CargoCapacity());
  _bar->Fill().SetColor(cargo.IsFull() ? Theme::Coral : Theme::Sea);
  if (std::exchange(_hasBeenShown, true)) {
    // Without this an earlier glide would go on and pull the fill towards its old level.
    Engine::Tweens::KillAll(_bar->Fill());
    Engine::Tweens::Fill(_bar->Fill(), share, GlideSeconds);
  } else {
    _bar->SetValue(share);
  }
}

Ui::Label& CapacityBar::Caption() const { return _bar->Caption(); }

}  // namespace Brinehold
