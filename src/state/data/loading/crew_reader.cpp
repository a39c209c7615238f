/*
 * Reads the crew members and the upgrade costs of their roles, and checks the crew as a whole
 * besides each member. Ids must differ by more than letter case, and each role needs at least one
 * member and one upgrade entry. ReadLandBattles counts the seekers stored here, so ReadCrew has to
 * run first.
 */
#include <set>

#include "state/data/loading/readers.h"

namespace Brinehold::Readers {
namespace {

CrewMemberPreset ReadMember(const DataNode& node, UniqueIds& ids) {
  CrewMemberPreset member;
  member.crewMemberId = ids.Read(node["id"]);
  member.crewMemeberType = node["role"].Enum<CrewMemberType>();
  member.tier = node["tier"].Enum<DecorationTier>();
  member.crewName = node["name"].Text();
  member.description = node["description"].Text();
  member.avatar = node["avatar"].Picture();
  member.primaryStatValue = node["primary_stat"].Int();
  member.secondaryStatValue = node["secondary_stat"].Int();
  member.price = node["price"].Int();

  // Any seeker lets the player start a land battle, so each must be able to fight in it.
  if (member.crewMemeberType == CrewMemberType::Seeker) {
    // Class and stats are asked for only here. On any other role they stay unread, so
    // RequireAllFieldsRead would report them as unknown fields.
    member.characterClass = node["class"].Enum<CharacterClassType>();
    node["class"].Require(member.characterClass != CharacterClassType::None, "must be a class that fights");
    const DataNode stats = node["stats"];
    member.stats = {stats["health"].Int(1), stats["strength"].Int(1), stats["defence"].Int()};
  }
  return member;
}

CrewUpdateData ReadUpgrade(const DataNode& node) {
  return {node["upgrade_base_gold_cost"].Int(), node["upgrade_gold_cost_multi"].Float()};
}

}  // namespace

void ReadCrew(const DataNode& root, Catalogue& catalogue) {
  UniqueIds ids;
  const DataNode members = root["members"];
  catalogue.CrewMembers = members.List([&](const DataNode& node) { return ReadMember(node, ids); });

  // Collects the roles in use, so that a role without a member is found now, by name.
  std::set<CrewMemberType> roles;
  for (const CrewMemberPreset& member : catalogue.CrewMembers) roles.insert(member.crewMemeberType);
  for (const CrewMemberType role : Enums::GetEnumValues<CrewMemberType>()) {
    members.Require(roles.contains(role), "has no " + Enums::GetEnumName(role));
  }

  catalogue.CrewMemberUpdates.CrewUpdateData = root["upgrades"].FullMap<CrewMemberType>(ReadUpgrade);
}

}  // namespace Brinehold::Readers
