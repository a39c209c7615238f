#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// What the three games have in common on screen.
namespace MiniGameHud {

// A tapping hand and a line that says what to do, in the middle of the bottom edge.
void BuildPrompt(Kit& ui, std::string_view text);
// Springs up from nothing.
void PopIn(Engine::Object& object);
// These flash a word over the scene, and buzz.
void AnnounceWin(std::string_view text);
void AnnounceLoss(std::string_view text);

}  // namespace MiniGameHud

}  // namespace Brinehold
