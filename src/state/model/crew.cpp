/*
 * Keeps the hired crew beside the catalogue of presets and moves gold through the player service
 * when somebody is hired, sold or upgraded. The catalogue is filled first on loading, because each
 * saved member is matched against it by id. Changes to the crew raise OnMembersChanged last, once
 * both the members and the gold are settled, so that listeners read a finished state.
 */
#include "state/model/crew.h"

#include <algorithm>

#include "engine/core/log.h"
#include "state/data/common_game_assets.h"
#include "state/save/crew_dto.h"
#include "state/services/game_services_manager.h"
#include "state/services/player_service.h"
#include "state/util/collections_extensions.h"
#include "state/util/helper_extensions.h"

namespace Brinehold {
namespace {

using CollectionsExtensions::Where;

PlayerService& Purse() { return GameServicesManager::Instance().GetPlayerService(); }

Crew::Presets OfType(const Crew::Presets& presets, CrewMemberType type) {
  return Where(presets, [type](const CrewMemberPreset* preset) { return preset->crewMemeberType == type; });
}

}  // namespace

Crew::Crew() : Crew(CrewDTO()) {}

Crew::Crew(const CrewDTO& record)
    : _availableSkillPoints(record.availableSkillPoints), _captainSkills(record) {
  // Only addresses are kept, here and in each CrewMember, so the catalogue's storage must outlive
  // the crew.
  for (const CrewMemberPreset& preset : CommonGameAssets::GetAllAvailableCrewMembers())
    _allCrewMembers.push_back(&preset);
  for (const CrewMemberDTO& saved : record.CrewMembers) {
    const CrewMemberPreset* preset = GetCrewMemberPresetById(saved.id);
    if (!preset) {
      Engine::Log::Error("Dropped a saved crew member with the unknown id {id}", saved.id);
      continue;
    }
    // The values are given by position and must follow the order of the fields in CrewMember.
    _crewMembersPlayerHas.push_back(
        std::make_shared<CrewMember>(CrewMember{saved.currentLevel, saved.id, saved.guid, preset}));
  }
}

const CrewMemberPreset* Crew::GetCrewMemberPresetById(const std::string& id) const {
  for (const CrewMemberPreset* preset : _allCrewMembers) {
    if (preset->crewMemberId == id) return preset;
  }
  return nullptr;
}

// The comparison is by preset id, so a preset hired twice comes back only when both members are
// sold.
Crew::Presets Crew::GetAvailableCrewMembers() const {
  return Where(_allCrewMembers, [this](const CrewMemberPreset* preset) {
    return std::none_of(_crewMembersPlayerHas.begin(), _crewMembersPlayerHas.end(),
                        [preset](const auto& member) { return member->Id == preset->crewMemberId; });
  });
}

Crew::Presets Crew::GetAvailableCrewMembersByType(CrewMemberType type) const {
  return OfType(GetAvailableCrewMembers(), type);
}

Crew::Presets Crew::GetCrewMembersByTypeFromAll(CrewMemberType type) const {
  return OfType(_allCrewMembers, type);
}

Crew::Members Crew::GetCrewMembersPlayerHaveByType(CrewMemberType type) const {
  return Where(_crewMembersPlayerHas,
               [type](const auto& member) { return member->CrewMemberPreset->crewMemeberType == type; });
}

std::shared_ptr<CrewMember> Crew::GetCrewMemberByGUID(const std::string& guid) const {
  for (const auto& member : _crewMembersPlayerHas) {
    if (member->Guid == guid) return member;
  }
  return nullptr;
}

void Crew::BuyCrew(const CrewMemberPreset& crewMemberPreset) {
  if (!Purse().HasEnoughCurrency(CurrencyType::Gold, crewMemberPreset.price)) return;
  // CurrentLevel is not named here and so starts at its default of 1. The new Guid is what later
  // lets SellCrew find this very member.
  _crewMembersPlayerHas.push_back(
      std::make_shared<CrewMember>(CrewMember{.Id = crewMemberPreset.crewMemberId,
                                              .Guid = HelperExtensions::GenerateDefaultGuid(),
                                              .CrewMemberPreset = &crewMemberPreset}));
  Purse().SpendCurrency(CurrencyType::Gold, crewMemberPreset.price);
  OnMembersChanged.Raise();
}

void Crew::SellCrew(const CrewMember& crewMember) {
  // This shared pointer keeps the member alive after the erase, even if the argument refers to the
  // object in the list; the sale price is read from its preset afterwards.
  const std::shared_ptr<CrewMember> member = GetCrewMemberByGUID(crewMember.Guid);
  if (!member) return;  // Sold already: a second tap must not pay twice.
  std::erase(_crewMembersPlayerHas, member);
  // The price is halved in whole numbers: a preset that costs 75 pays back 37.
  Purse().AddCurrency(CurrencyType::Gold, GetSalePrice(*member->CrewMemberPreset));
  OnMembersChanged.Raise();
}

// The cost is charged as given. GetMembersUpdateCost depends on the current level, so it has to be
// asked before this call raises the level.
bool Crew::UpgradeCrew(CrewMember& crewMember, int64_t cost) {
  if (!Purse().HasEnoughCurrency(CurrencyType::Gold, cost)) return false;
  ++crewMember.CurrentLevel;
  Purse().SpendCurrency(CurrencyType::Gold, cost);
  OnMembersChanged.Raise();
  return true;
}

int64_t Crew::GetMembersUpdateCost(const CrewMember& member) const {
  const auto& costs = CommonGameAssets::GetCrewMemberUpdatesPreset().CrewUpdateData;
  const auto entry = costs.find(member.CrewMemberPreset->crewMemeberType);
  // A type without an entry in the update preset costs nothing to upgrade.
  if (entry == costs.end()) return 0;
  const CrewUpdateData& update = entry->second;
  // Linear in the level, with the fraction cut off: level 3 with a multiplier of 1.5 and a base of
  // 50 gives 54.5, so 54.
  return static_cast<int64_t>(static_cast<float>(member.CurrentLevel) * update.UpgradeGoldCostMulti +
                              static_cast<float>(update.UpgradeBaseGoldCost));
}

bool Crew::SpendSkillPoints(int skillPointsAmount) {
  if (!HasEnoughSkillPoints(skillPointsAmount)) return false;
  _availableSkillPoints -= skillPointsAmount;
  return true;
}

}  // namespace Brinehold
