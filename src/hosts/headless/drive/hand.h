#pragma once

#include "engine/core/math.h"
#include "hosts/headless/drive/driver.h"
#include "hosts/targets/target.h"

namespace Brinehold::Drive {

// A player's hand. All it does goes through the device's input queue, and takes the frames that it needs.
class Hand {
 public:
  explicit Hand(Driver& driver) : _driver(driver) {}

  // Waits until the target can be touched and has come to rest, and gives the place to touch.
  Engine::Vec2 Aim(const Target& target);
  // Waits until `isFound`, meanwhile scrolling any list that hides the target. Returns whether it came true.
  bool Seek(const Target& target, const std::function<bool()>& isFound);

  void Press(Engine::Vec2 point);
  // Slides the finger that is down.
  void Move(Engine::Vec2 point);
  // Lifts the finger where it is.
  void Release();
  void Tap(Engine::Vec2 point, double holdSeconds = 0);
  // Comes to rest before it lets go, so a list does not glide on.
  void Drag(Engine::Vec2 from, Engine::Vec2 to);
  // Two fingers about the middle of the screen; a factor above 1 spreads them.
  void Pinch(float factor);
  void Type(std::string text);
  void Key(const std::string& name, double holdSeconds = 0);
  // Taps, drags and types at random, mostly on what answers a touch.
  void Monkey(double seconds);

 private:
  void ScrollTowards(const Target& target);
  void Touch(Engine::InputEvent::Kind kind, Engine::Vec2 point, int finger = 0);

  Driver& _driver;
};

}  // namespace Brinehold::Drive
