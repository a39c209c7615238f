#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "state/model/captain_skills.h"
#include "state/model/crew_member.h"

namespace Brinehold {

struct CrewDTO;

// The hired crew, and the captain's skills with the points that buy them. Members are shared, so
// that a view may still show one that has just been sold.
class Crew {
 public:
  using Members = std::vector<std::shared_ptr<CrewMember>>;
  using Presets = std::vector<const CrewMemberPreset*>;

  Crew();
  // A member whose preset has left the catalogue is logged and dropped.
  explicit Crew(const CrewDTO& record);

  // The catalogue, in its own order. Those "available" are the ones that nobody aboard was hired from.
  const Presets& AllCrewMembers() const { return _allCrewMembers; }
  const CrewMemberPreset* GetCrewMemberPresetById(const std::string& id) const;
  Presets GetAvailableCrewMembers() const;
  Presets GetAvailableCrewMembersByType(CrewMemberType type) const;
  Presets GetCrewMembersByTypeFromAll(CrewMemberType type) const;

  // Those aboard, in the order they were hired.
  const Members& CrewMembersPlayerHas() const { return _crewMembersPlayerHas; }
  Members GetCrewMembersPlayerHaveByType(CrewMemberType type) const;
  std::shared_ptr<CrewMember> GetCrewMemberByGUID(const std::string& guid) const;
  int GetCrewMembersCountPlayerHas() const { return static_cast<int>(_crewMembersPlayerHas.size()); }

  // These three settle the gold themselves; without enough of it nothing happens.
  void BuyCrew(const CrewMemberPreset& crewMemberPreset);
  void SellCrew(const CrewMember& crewMember);
  bool UpgradeCrew(CrewMember& crewMember, int64_t cost);
  static int GetSalePrice(const CrewMemberPreset& preset) { return preset.price / 2; }
  int64_t GetMembersUpdateCost(const CrewMember& member) const;

  CaptainSkills& GetCaptainSkills() { return _captainSkills; }
  const CaptainSkills& GetCaptainSkills() const { return _captainSkills; }
  int AvailableSkillPoints() const { return _availableSkillPoints; }
  void AddSkillPoints(int skillPointsAmount) { _availableSkillPoints += skillPointsAmount; }
  bool HasEnoughSkillPoints(int skillPointsAmount) const {
    return _availableSkillPoints >= skillPointsAmount;
  }
  bool SpendSkillPoints(int skillPointsAmount);

  // Somebody was hired, sold or upgraded.
  Engine::Event<> OnMembersChanged;

 private:
  Presets _allCrewMembers;
  Members _crewMembersPlayerHas;
  int _availableSkillPoints = 0;
  CaptainSkills _captainSkills;
};

}  // namespace Brinehold
