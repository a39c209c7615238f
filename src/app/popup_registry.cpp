/*
 * Registers each popup type with the manager, together with its place relative to the top bar.
 * SpawnLastingManagers calls this right after spawning the manager, while the loading scene is
 * being built. The type itself is the template argument, so a new popup needs both its header
 * included above and a line below.
 */
#include "app/popup_registry.h"

#include "exploration/car/found_exploration_activities_popup.h"
#include "exploration/entry/exploration_popup.h"
#include "exploration/islands/island_popup.h"
#include "exploration/tutorial/text_tutorial_popup.h"
#include "exploration/tutorial/tutorial_island_popup.h"
#include "missions/launch/extra_energy_popup.h"
#include "missions/launch/mission_popup.h"
#include "missions/saga/region_popup.h"
#include "screens/avatar/avatars_popup.h"
#include "screens/cargo/cargo_item_popup.h"
#include "screens/cargo/cargo_popup.h"
#include "screens/crew/crew_hire_popup.h"
#include "screens/crew/crew_popup.h"
#include "screens/crew/crew_update_popup.h"
#include "screens/quests/completed_passengers_quests_popup.h"
#include "screens/quests/quest_log_popup.h"
#include "screens/quests/quests_popup.h"
#include "screens/quests/ships_cabin_popup.h"
#include "screens/ship/color_popup.h"
#include "screens/ship/ship_popup.h"
#include "screens/ship/ship_stats_popup.h"
#include "screens/skills/captain_skill_tree_popup.h"
#include "screens/trade/market_popup.h"
#include "screens/trade/merchant_popup.h"
#include "screens/trade/special_area_storage_popup.h"
#include "shell/popups/info_popup.h"
#include "shell/popups/popup_manager.h"
#include "shell/settings/settings_popup.h"
#include "shell/shop/remove_ads_popup.h"
#include "shell/shop/shop_popup.h"

namespace Brinehold {

// The top bar stays in front of the popups in which the player spends or earns.
void RegisterPopups(PopupManager& popups) {
  // One popup to a line.
  popups.Register<InfoPopup>();
  // The place is given for each popup separately; nothing is inherited from the popup that opens
  // it.
  popups.Register<MerchantPopup>(TopBarPlace::InFront);
  popups.Register<MarketPopup>(TopBarPlace::InFront);
  popups.Register<SpecialAreaStoragePopup>(TopBarPlace::InFront);
  // From here to the ship's cabin no place is passed, so the cargo and quest popups take
  // Register's default.
  popups.Register<CargoPopup>();
  popups.Register<CargoItemPopup>();
  popups.Register<QuestsPopup>();
  popups.Register<QuestLogPopup>();
  popups.Register<CompletedPassengersQuestsPopup>();
  popups.Register<ShipsCabinPopup>();
  // The ship, crew and skill popups, and those for launching missions, all keep the bar in front,
  // the detail popups as well as the main ones.
  popups.Register<ShipPopup>(TopBarPlace::InFront);
  popups.Register<ShipStatsPopup>(TopBarPlace::InFront);
  popups.Register<ColorPopup>(TopBarPlace::InFront);
  popups.Register<CrewPopup>(TopBarPlace::InFront);
  popups.Register<CrewHirePopup>(TopBarPlace::InFront);
  popups.Register<CrewUpdatePopup>(TopBarPlace::InFront);
  popups.Register<CaptainSkillTreePopup>(TopBarPlace::InFront);
  popups.Register<MissionPopup>(TopBarPlace::InFront);
  popups.Register<ExtraEnergyPopup>(TopBarPlace::InFront);
  popups.Register<RegionPopup>(TopBarPlace::InFront);
  // Back to the default place for this one and the next.
  popups.Register<AvatarsPopup>();
  popups.Register<ExplorationPopup>();
  // Unlike the exploration popups around it, this one keeps the bar in front.
  popups.Register<IslandPopup>(TopBarPlace::InFront);
  popups.Register<FoundExplorationActivitiesPopup>();
  popups.Register<TextTutorialPopup>();
  popups.Register<TutorialIslandPopup>();
  popups.Register<SettingsPopup>();
  popups.Register<ShopPopup>(TopBarPlace::InFront);
  // Takes the default place although the shop, just above, asks for the front.
  popups.Register<RemoveAdsPopup>();
}

}  // namespace Brinehold
