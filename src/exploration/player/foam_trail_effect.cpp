#include "exploration/player/foam_trail_effect.h"

#include "engine/render/wake.h"

namespace Brinehold {
namespace {

// On the map a ship is far larger than life and moves at a walker's pace: a trail must last to be seen.
constexpr float TrailSeconds = 12;

}  // namespace

void FoamTrailEffect::Assemble() {
  _wake = GetObject().GetOrAdd<Engine::Wake>();
  _wake->Lifetime = TrailSeconds;
  Hide();
}

void FoamTrailEffect::Show() { _wake->IsEmitting = true; }

void FoamTrailEffect::Hide() { _wake->IsEmitting = false; }

bool FoamTrailEffect::IsShown() const { return _wake->IsEmitting; }

}  // namespace Brinehold
