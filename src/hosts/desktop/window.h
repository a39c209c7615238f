#pragma once

#include <memory>
#include <optional>

#include "hosts/native/window_size.h"
#include "platform/screen.h"

struct SDL_Window;

namespace Brinehold {

// A resizable window in the shape of a phone, with its GL context current. Throws HostError when the
// machine has no display or no OpenGL ES 3.0.
class Window : public Engine::IScreen {
 public:
  // Without a size, it takes most of the display's height.
  explicit Window(std::optional<WindowSize> size);
  ~Window() override;

  int Width() const override { return Pixels().Width; }
  int Height() const override { return Pixels().Height; }
  Engine::SafeInsets Insets() const override { return {}; }
  void SetOrientation(Engine::Orientation orientation) override;
  void SetTargetFrameRate(int framesPerSecond) override { _frameRate = framesPerSecond; }
  void KeepAwake(bool awake) override;
  void ShowKeyboard(std::string_view currentText) override;
  void HideKeyboard() override;

  int TargetFrameRate() const { return _frameRate; }
  bool IsTyping() const;
  // Mouse positions come in points, which are fewer than pixels on a dense display.
  float PixelsPerPoint() const;
  void Present();

 private:
  bool TryOpen(WindowSize size, int samples);
  void Close();
  WindowSize Pixels() const;
  WindowSize Points() const;

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  int _frameRate = 60;
};

}  // namespace Brinehold
