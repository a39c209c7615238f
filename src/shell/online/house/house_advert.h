#pragma once

#include <functional>

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// A few seconds of the game's own advertising, over everything. It can be closed early.
class HouseAdvert final : public Engine::Component {
 public:
  using Ending = std::function<void(bool wasWatched)>;

  static constexpr float Seconds = 5;

  // The adverts take turns by `number`.
  static void Play(int number, bool isRewarded, Ending onEnded);

  HouseAdvert(int number, bool isRewarded, Ending onEnded)
      : _number(number), _isRewarded(isRewarded), _onEnded(std::move(onEnded)) {}
  void Build(Kit& ui);

 private:
  void Update() override;

  void BuildPoster(Kit& ui);
  void End(bool wasWatched);

  int _number;
  bool _isRewarded;
  Ending _onEnded;
  float _elapsed = 0;
  Ref<Ui::Rect> _picture;
  Ref<ProgressBar> _progress;
};

}  // namespace Brinehold
