#pragma once

#include <gmock/gmock.h>

#include "engine/ui/inspection.h"
#include "shell/kit/kit.h"
#include "shell/popups/popup_manager.h"
#include "support/test_game.h"

namespace Brinehold {

// A game with a popup manager and an empty canvas, and a player who reads and taps by name.
class ShellGame : public testing::Test, public TestGame {
 protected:
  ShellGame() {
    Engine::Spawn<PopupManager>();
    ui = Kit{*Kit{}.ScreenCanvas()};
  }

  void Touch(Engine::InputEvent::Kind kind, Engine::Vec2 point, int finger = 0) {
    Inputs.push_back({.Type = kind, .Pointer = finger, .X = point.x, .Y = point.y});
    RunFrames();
  }

  // Returns whether a touch could reach it.
  bool Tap(std::string_view name) {
    for (const Ui::Sighting& sighting : Ui::Inspect()) {
      const auto point = sighting.Subject->Name() == name ? Ui::TouchPoint(sighting) : std::nullopt;
      if (!point) continue;
      Touch(Engine::InputEvent::Kind::PointerDown, *point);
      Touch(Engine::InputEvent::Kind::PointerUp, *point);
      return true;
    }
    return false;
  }

  // The topmost thing of that name that can be seen.
  static std::optional<Ui::Sighting> See(std::string_view name) {
    for (const Ui::Sighting& sighting : Ui::Inspect()) {
      if (sighting.Subject->Name() == name) return sighting;
    }
    return std::nullopt;
  }

  // From the top of the screen down.
  static std::vector<std::string> Texts() {
    std::vector<Ui::Sighting> sightings = Ui::Inspect();
    std::stable_sort(sightings.begin(), sightings.end(),
                     [](const auto& a, const auto& b) { return a.ScreenBox.Max.y > b.ScreenBox.Max.y; });
    std::vector<std::string> texts;
    for (const Ui::Sighting& sighting : sightings) {
      if (!sighting.Text.empty()) texts.push_back(sighting.Text);
    }
    return texts;
  }

  Kit ui;
};

}  // namespace Brinehold
