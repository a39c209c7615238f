#pragma once

#include <memory>
#include <optional>
#include <string>

#include "state/model/crew.h"
#include "state/save/saveable_service.h"

namespace Brinehold {

// Owns and saves the Crew, and tells the rest of the game what the captain's skills are worth.
class CrewService : public SaveableService {
 public:
  Crew& GetCrew();

  // Truncate a value before adding it to a count; multiply a price or an interval by 1 - value.
  float GetSkillValue(NavigationSkillType skillType);
  float GetSkillValue(CombatSkillType skillType);
  float GetSkillValue(LeadershipSkillType skillType);
  int GetCargoHoldCapacityBonus();

  bool HasEnoughSkillPoints(int skillPointsAmount) {
    return GetCrew().HasEnoughSkillPoints(skillPointsAmount);
  }
  bool SpendSkillPoints(int skillPointsAmount);
  void AddSkillPoints(int skillPointsAmount);

  std::string SaveKey() const override { return "Crew"; }
  std::optional<std::string> Save(bool forceSave) override;
  void LoadData() override;

  Engine::Event<> OnSkillPointsChanged;

 protected:
  void CreateDefault() override { _crew = std::make_unique<Crew>(); }

 private:
  std::unique_ptr<Crew> _crew;
};

}  // namespace Brinehold
