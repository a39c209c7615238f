/*
 * Flattens a live Player into the record that is written as JSON, with the version supplied by the
 * caller.
 */
#include "state/save/player_dto.h"

#include <utility>

#include "state/model/player.h"

namespace Brinehold {

PlayerDTO::PlayerDTO(const Player& player, std::string saveVersion)
    : username(player.Username()),
      userId(player.UserId()),
      currentLevel(player.CurrentLevel()),
      currentExperience(player.CurrentExperience()),
      currentAvatarId(player.CurrentAvatarId()),
      wasDuringCarModeExploration(player.WasDuringCarModeExploration()),
      lastLocation(player.LastLocation()),
      lastLocationDate(player.LastLocationDate()),
      quitDate(player.QuitDate()),
      firstVoyageRewards(player.FirstVoyageRewards()),
      saveVersion(std::move(saveVersion)) {
  // Keeps the amounts alone. The type becomes a JSON key by its name, so after a renamed
  // CurrencyType ParseKey throws on older records.
  for (const auto& [type, currency] : player.Currencies()) currencies[type] = currency->Amount();
}

}  // namespace Brinehold
