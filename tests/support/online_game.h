#pragma once

#include "shell/online/house/house_services.h"
#include "shell/online/online_services.h"
#include "shell/popups/info_popup.h"
#include "support/shell_game.h"

namespace Brinehold {

// A ShellGame on the house services. A test sets the scene, then starts them.
class OnlineGame : public ShellGame {
 protected:
  OnlineGame() {
    HouseConsent::PresumeGiven(Preferences);
    PopupManager::Instance().Register<InfoPopup>();
  }

  static void Spoil(HouseStep step, Trouble trouble = {.Fails = true}) {
    Engine::World::Get<HouseServices>().GetTroubles().Set(step, trouble);
  }

  void StartOnline() {
    CreateOnlineServices();
    RunSeconds(0.25);
  }

  // How often the analytics file holds that text.
  int Noted(std::string_view text) const {
    const std::string lines = Files.Exists(AnalyticsFile::Path) ? Files.Read(AnalyticsFile::Path) : "";
    int count = 0;
    for (size_t at = lines.find(text); at != std::string::npos; at = lines.find(text, at + 1)) ++count;
    return count;
  }
};

}  // namespace Brinehold
