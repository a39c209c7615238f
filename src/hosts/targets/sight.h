#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/inspection.h"
#include "hosts/targets/target.h"

// What a player would see of a target in this frame. Nothing here takes time or changes the game.
namespace Brinehold::Drive::Sight {

// The active objects that the target means, in view or not.
std::vector<Engine::Object*> Matches(const Target& target);

// Of the interface, only what is in view counts; an object of the scene only has to be active.
bool IsThere(const Target& target);
// The middle of the topmost match in view, covered or not.
std::optional<Engine::Vec2> Middle(const Target& target);
// Where a touch reaches the topmost match that can be touched.
std::optional<Engine::Vec2> TouchPoint(const Target& target);
// What the labels in view on and inside the matches say, topmost first.
std::vector<std::string> Texts(const Target& target);

struct Tappable {
  std::string Name;
  Engine::Vec2 Point;
};

// All that would answer a touch now.
std::vector<Tappable> Tappables();
// The visible texts and the tappable names, on two lines.
std::string DescribeScreen();

}  // namespace Brinehold::Drive::Sight
