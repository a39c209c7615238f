#pragma once

#include <string>
#include <string_view>

#include "state/data/common_game_assets.h"
#include "state/save/des_crypto.h"
#include "state/save/save_manager.h"
#include "state/services/crew_service.h"
#include "state/services/exploration_service.h"
#include "state/services/game_services_manager.h"
#include "state/services/lasting_services.h"
#include "state/services/map_saga_service.h"
#include "state/services/monetization_service.h"
#include "state/services/player_service.h"
#include "state/services/quests_service.h"
#include "state/services/ship_service.h"
#include "support/test_world.h"

namespace Brinehold {

// A TestWorld in which the lasting services have started, for a new player. Make one in a test, or derive
// the fixture from it. References to services and models do not survive a relaunch.
class TestGame : public Engine::TestWorld {
 public:
  TestGame() { Launch(); }

  static GameServicesManager& Services() { return GameServicesManager::Instance(); }
  static PlayerService& Players() { return Services().GetPlayerService(); }
  static ShipService& Ships() { return Services().GetShipService(); }
  static CrewService& Crews() { return Services().GetCrewService(); }
  static QuestsService& Quests() { return Services().GetQuestsService(); }
  static ExplorationService& Explorations() { return Services().GetExplorationService(); }
  static MapSagaService& MapSagas() { return Services().GetMapSagaService(); }
  static MonetizationService& Monetizations() { return Services().GetMonetizationService(); }

  static int64_t Gold() { return Players().GetCurrency(CurrencyType::Gold)->Amount(); }
  static void AddGoods(std::string_view itemId, int quantity, uint32_t goldPricePerPiece = 1) {
    Ships().AddCargoItem({CommonGameAssets::GetItemPreset(itemId), quantity, goldPricePerPiece}, 1);
  }

  // Quits and launches again on the same device. `whileClosed` may move the clock or change the saves.
  void Relaunch(const Engine::Action& whileClosed = {}) {
    Restart();
    if (whileClosed) whileClosed();
    Launch();
  }

  // The same without the chance to write anything more.
  void KillAndRelaunch() {
    const auto written = Files.Contents;
    Relaunch([&] { Files.Contents = written; });
  }

  // Lets the next periodic save happen.
  void WaitForSave() { RunSeconds(SaveManager::SaveIntervalSeconds + 2 * FrameSeconds); }

  // The JSON in the file of that save key.
  std::string ReadSave(const std::string& key) const { return DESCrypto::Decrypt(Files.Read(SavePath(key))); }
  void WriteSave(const std::string& key, const std::string& json) {
    Files.Write(SavePath(key), DESCrypto::Encrypt(json));
  }

 private:
  static std::string SavePath(const std::string& key) { return "Save/" + key + ".json"; }

  void Launch() {
    CreateLastingServices();
    RunFrames();
  }
};

}  // namespace Brinehold
