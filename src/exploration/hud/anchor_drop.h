#pragma once

#include "engine/core/math.h"
#include "shell/kit/kit.h"

// What the map and the tutorial share of dropping an anchor.
namespace Brinehold::AnchorDrop {

Ui::Node<PushButton> BuildButton(Kit& ui);
// The splash out of which an island rises.
void PlaySplash(Engine::Vec3 position);

}  // namespace Brinehold::AnchorDrop
