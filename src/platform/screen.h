#pragma once

#include <string_view>

namespace Engine {

enum class Orientation { Portrait, Landscape };

// Pixels at each edge that a notch or a system bar may cover.
struct SafeInsets {
  float Left = 0, Bottom = 0, Right = 0, Top = 0;
  bool operator==(const SafeInsets&) const = default;
};

class IScreen {
 public:
  virtual ~IScreen() = default;

  // In pixels, as the game sees the screen in its present orientation.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual SafeInsets Insets() const = 0;

  virtual void SetOrientation(Orientation orientation) = 0;
  virtual void SetTargetFrameRate(int framesPerSecond) = 0;
  virtual void KeepAwake(bool awake) = 0;
  // Typing arrives as Text and Key input events while the keyboard is up.
  virtual void ShowKeyboard(std::string_view currentText) = 0;
  virtual void HideKeyboard() = 0;
};

}  // namespace Engine
