/*
 * Loads the crew on first use and routes skill values and skill points through GetCrew, so callers
 * need no load step of their own. A change to the points marks the service dirty before listeners
 * hear of it.
 */
#include "state/services/crew_service.h"

#include "state/save/crew_dto.h"

namespace Brinehold {

Crew& CrewService::GetCrew() {
  if (!_crew) LoadData();
  return *_crew;
}

float CrewService::GetSkillValue(NavigationSkillType skillType) {
  return GetCrew().GetCaptainSkills().CalculateNavigationSkillCurrentValue(skillType);
}

float CrewService::GetSkillValue(CombatSkillType skillType) {
  return GetCrew().GetCaptainSkills().CalculateCombatSkillCurrentValue(skillType);
}

float CrewService::GetSkillValue(LeadershipSkillType skillType) {
  return GetCrew().GetCaptainSkills().CalculateLeadershipSkillCurrentValue(skillType);
}

int CrewService::GetCargoHoldCapacityBonus() {
  // Each value is truncated before the sum: 2.6 and 3.7 give 5, not 6.
  return static_cast<int>(GetSkillValue(NavigationSkillType::ExpandedCargoHolds)) +
         static_cast<int>(GetSkillValue(LeadershipSkillType::OptimizedLogistics));
}

bool CrewService::SpendSkillPoints(int skillPointsAmount) {
  // A refused spend changes nothing, so it neither marks for saving nor raises the event.
  if (!GetCrew().SpendSkillPoints(skillPointsAmount)) return false;
  MarkAsDirty();
  OnSkillPointsChanged.Raise();
  return true;
}

void CrewService::AddSkillPoints(int skillPointsAmount) {
  GetCrew().AddSkillPoints(skillPointsAmount);
  MarkAsDirty();
  OnSkillPointsChanged.Raise();
}

std::optional<std::string> CrewService::Save(bool /*forceSave*/) {
  // Tests the pointer and not GetCrew, which would load the crew just to write it back.
  if (!_crew) return std::nullopt;
  return ToJson(CrewDTO(*_crew, SaveVersion::Current));
}

void CrewService::LoadData() {
  LoadRecord<CrewDTO>([this](const CrewDTO& record) { _crew = std::make_unique<Crew>(record); });
  // Subscribed after LoadRecord, because a load builds a new Crew and the earlier one's
  // subscription does not carry over.
  _crew->OnMembersChanged.Subscribe(*this, [this] { MarkAsDirty(); });
}

}  // namespace Brinehold
