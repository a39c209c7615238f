#pragma once

#include <string_view>

#include "engine/tween/tween.h"
#include "engine/ui/box.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// A sheet of paper in a wooden frame, with a ribbon for its title and a close button, over a dimmed screen.
// It is as tall as its body, up to what the screen allows, and springs open whenever it is shown.
class WindowFrame final : public Engine::Component {
 public:
  void Build(Kit& ui);

  // Shrinks it away; whoever closes the window fades and removes it.
  void PlayClose();
  void SetMaxWidth(float width);

  Ui::Label& Title() const { return *_title; }
  // A title keeps to one line, and shrinks to stay there, unless it breaks a line of its own.
  void SetTitle(std::string_view markup);
  Ui::Button& CloseButton() const { return *_closeButton; }
  // The dimmed screen around the window.
  Ui::Button& Backdrop() const { return *_backdrop; }
  // The window without its backdrop.
  Ui::Rect& Content() const { return *_content; }
  // The column on the paper.
  Ui::Rect& Body() const { return *_body; }
  // The frame with its ribbon, in pixels, as it is drawn now.
  Ui::Box ScreenBounds() const;

 private:
  void OnEnable() override;
  void Update() override;
  void BuildRibbon(Kit& ui);
  void KeepClearOfTopBar();

  Ref<Ui::Button> _backdrop;
  Ref<Ui::Rect> _content;
  Ref<Ui::Rect> _body;
  Ref<Ui::Rect> _ribbon;
  Ref<Ui::Label> _title;
  Ref<Ui::Button> _closeButton;
  Engine::Tween _spring;
};

}  // namespace Brinehold
