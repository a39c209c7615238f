#pragma once

#include <optional>
#include <vector>

#include "state/data/catalogue.h"
#include "state/data/loading/data_node.h"

// One reader for each data file. A reader may look at what the readers before it have put into the
// catalogue; LoadCatalogue holds the order.
namespace Brinehold::Readers {

void ReadItems(const DataNode& root, Catalogue& catalogue);
void ReadConstants(const DataNode& root, Catalogue& catalogue);
void ReadIcons(const DataNode& root, Catalogue& catalogue);
void ReadAvatars(const DataNode& root, Catalogue& catalogue);
void ReadIslands(const DataNode& root, Catalogue& catalogue);
void ReadSounds(const DataNode& root, Catalogue& catalogue);
void ReadActivities(const DataNode& root, Catalogue& catalogue);
void ReadShips(const DataNode& root, Catalogue& catalogue);
void ReadCrew(const DataNode& root, Catalogue& catalogue);
void ReadMapSaga(const DataNode& root, Catalogue& catalogue);
void ReadLandBattles(const DataNode& root, Catalogue& catalogue);
void ReadQuests(const DataNode& root, Catalogue& catalogue);
void ReadTutorials(const DataNode& root, Catalogue& catalogue);
void ReadProducts(const DataNode& root, Catalogue& catalogue);
void ReadPirateNames(const DataNode& root, Catalogue& catalogue);
void ReadPersonNames(const DataNode& root, Catalogue& catalogue);

// What several files have in common.
const ItemPreset& ReadItemReference(const DataNode& node, const Catalogue& catalogue);
std::vector<RewardInfo> ReadRewards(const DataNode& node, const Catalogue& catalogue);
// Fails for an objective that a battle of this type could never mark as achieved.
MissionObjective ReadObjective(const DataNode& node, MissionType missionType, bool isMain);
// How many kinds of goods such an area can produce.
int CountProduce(const Catalogue& catalogue, SpecialArea source, Rarity maxRarity);

}  // namespace Brinehold::Readers
