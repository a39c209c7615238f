#pragma once

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// A column that scrolls once it lacks room, fades out towards what is hidden, and says something helpful
// while none of its items is shown.
class ScrollList final : public Engine::Component {
 public:
  void Build(Kit& ui);

  // The parent of the items.
  Engine::Object& Items() const;
  Ui::ScrollView& Scroller() const { return *_scroller; }
  Ui::Label& EmptyMessage() const { return *_emptyMessage; }

 private:
  void LateUpdate() override;

  Ref<Ui::ScrollView> _scroller;
  Ref<Ui::Label> _emptyMessage;
  Ref<Ui::Shape> _topFade;
  Ref<Ui::Shape> _bottomFade;
};

}  // namespace Brinehold
