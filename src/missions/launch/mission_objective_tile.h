#pragma once

#include <string_view>

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

struct MissionObjective;

// One line of a briefing or a result: a star, what earns it, and a tick once that is done.
class MissionObjectiveTile final : public Engine::Component {
 public:
  void Build(Kit& ui);
  void SetupObjectiveTile(const Sprite& icon, std::string_view description, bool isCompleted);
  // The same with the icon of a main or a side objective.
  void Setup(const MissionObjective& objective, bool isCompleted);

  Ui::Image& Icon() const { return *_objectiveIcon; }

 private:
  Ref<Ui::Image> _objectiveIcon;
  Ref<Ui::Label> _objectiveDescriptionText;
  Ref<Engine::Object> _completeObjectiveIcon;
};

}  // namespace Brinehold
