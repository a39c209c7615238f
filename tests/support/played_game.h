#pragma once

#include <gtest/gtest.h>

#include "hosts/headless/drive/hand.h"
#include "hosts/headless/drive/script.h"
#include "shell/popups/popup_manager.h"
#include "support/test_game.h"

namespace Brinehold {

// The whole game, in the hub. A test plays it with lines of a script, and sets it up and looks into it
// through TestGame's static functions.
class PlayedGame : public testing::Test {
 protected:
  void SetUp() override { GoToHub(); }

  void Play(std::string_view script) { Drive::Script{script}.Play(Driver); }

  void Restart() {
    Driver.Restart();
    GoToHub();
  }

  // Opens a popup as its button would, and lets it settle.
  template <typename T>
  void Open(std::function<void(T&)> onShown) {
    PopupManager::Show<T>(std::move(onShown));
    Driver.Wait(0.5);
  }

  // Of several of that name, the one beside that text.
  void DoubleTap(const std::string& objectName, std::string beside = {}) {
    Drive::Target target = Drive::Target::Named(objectName);
    target.Beside = std::move(beside);
    Drive::Hand hand{Driver};
    const Engine::Vec2 point = hand.Aim(target);
    hand.Tap(point);
    hand.Tap(point);
  }

  Drive::Driver Driver;

 private:
  void GoToHub() { Play("tap @PlayButton\nexpect-scene 1\nwait 1"); }
};

}  // namespace Brinehold
