#pragma once

#include <optional>

#include "engine/core/event.h"
#include "shell/kit/kit_fwd.h"
#include "state/util/enums.h"

namespace Engine::Ui {
class Button;
class Shape;
}  // namespace Engine::Ui

namespace Brinehold {

// One kind of find and how many of it wait. A tap selects it.
class CarExplorationActivityItemUI final : public Engine::Component {
 public:
  void Build(Kit& ui);
  // The islands have no type. With no amount the row hides.
  void Setup(const Sprite& icon, int64_t amount, std::optional<RandomActivityType> randomActivityType);
  void Select();
  void Unselect() { ShowSelection(false); }

  std::optional<RandomActivityType> GetRandomActivityType() const { return _randomActivityType; }

  Engine::Event<CarExplorationActivityItemUI&> OnSelected;

 private:
  void ShowSelection(bool isSelected);

  Ref<Ui::Label> _nameText;
  Ref<Ui::Label> _amountText;
  Ref<Ui::Image> _icon;
  Ref<Ui::Shape> _frame;
  Ref<Ui::Button> _selectButton;
  Ref<Engine::Object> _checkMark;
  std::optional<RandomActivityType> _randomActivityType;
};

}  // namespace Brinehold
