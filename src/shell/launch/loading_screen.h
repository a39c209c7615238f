#pragma once

#include "engine/scene/component.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// The title picture, with a bar and then the play button. The bar measures nothing: its four seconds give
// the lasting managers a head start.
class LoadingScreen final : public Engine::Component {
 public:
  void Build(Kit& ui);
  static void LoadTheArchipelagoScreen();

 private:
  void BuildTitle(Kit& ui);
  void Start() override;
  Engine::Routine LoadArchipelagoSceneCoroutine();
  void UpdateProgressUI(float progress);
  void ShowPlayButton();

  Ref<Engine::Object> _keyArt;
  Ref<Engine::Object> _title;
  Ref<Engine::Object> _progress;
  Ref<ProgressBar> _progressBar;
  Ref<Ui::Label> _progressText;
  Ref<PushButton> _playButton;
};

}  // namespace Brinehold
