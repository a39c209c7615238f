/*
 * Opens the game's window with an OpenGL ES 3.0 context and answers for its size, orientation and
 * keyboard. Sizes come in two units: points, in which SDL places windows and mice, and pixels, in
 * which the game draws. The constructor starts SDL and the destructor stops it, so nothing else
 * here may outlive the window. Whether the player is typing is kept by SDL itself, not in a field.
 */
#include "hosts/desktop/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace Brinehold {
namespace {

constexpr WindowSize Phone{540, 1080};
constexpr float ShareOfDisplayHeight = 0.88f;
constexpr int SmallestSide = 240;
constexpr int DepthBits = 24;
constexpr int SmoothingSamples = 4;

WindowSize SizeForDisplay() {
  SDL_Rect display{};
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return Phone;
  const int height = static_cast<int>(static_cast<float>(display.h) * ShareOfDisplayHeight);
  // Multiplies before dividing, since 540 / 1080 in integers is 0. A usable height of 1000 gives
  // 880, and 880 * 540 / 1080 = 440 for the width.
  return {height * Phone.Width / Phone.Height, height};
}

}  // namespace

Window::Window(std::optional<WindowSize> size) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // Fingers arrive as fingers only.
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw HostError(fmt::format("No display: {}", SDL_GetError()));

  const WindowSize points = size ? *size : SizeForDisplay();
  // The second try does without smoothing, for drivers that offer no multisampled surface.
  if (!TryOpen(points, SmoothingSamples) && !TryOpen(points, 0)) {
    // The reason is copied before SDL_Quit can clear it. SDL is stopped here because a constructor
    // that throws does not run its destructor.
    const std::string reason = SDL_GetError();
    SDL_Quit();
    throw HostError("No OpenGL ES 3.0 context: " + reason);
  }
  SDL_SetWindowMinimumSize(_window, SmallestSide, SmallestSide);
  // Makes Present wait for the display where the driver allows it.
  SDL_GL_SetSwapInterval(1);
  // SDL may start with text input on, and IsTyping would then be true before any field was opened.
  SDL_StopTextInput();
}

Window::~Window() {
  Close();
  SDL_Quit();
}

// Turns the window about its centre, as one turns a phone.
void Window::SetOrientation(Engine::Orientation orientation) {
  const auto [width, height] = Points();
  if ((width > height) == (orientation == Engine::Orientation::Landscape)) return;

  int left = 0, top = 0;
  SDL_GetWindowPosition(_window, &left, &top);
  SDL_SetWindowSize(_window, height, width);
  // Width and height are still the old ones. A 540x1080 window at (700, 0) becomes 1080x540 at
  // (430, 270), with its centre still at (970, 540). The floor of 0 keeps the top left corner on
  // the screen.
  SDL_SetWindowPosition(_window, std::max(0, left + (width - height) / 2),
                        std::max(0, top + (height - width) / 2));
}

void Window::KeepAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

void Window::ShowKeyboard(std::string_view) { SDL_StartTextInput(); }

void Window::HideKeyboard() { SDL_StopTextInput(); }

bool Window::IsTyping() const { return SDL_IsTextInputActive(); }

float Window::PixelsPerPoint() const {
  // 1080 pixels over 540 points give 2.
  return static_cast<float>(Width()) / static_cast<float>(Points().Width);
}

void Window::Present() { SDL_GL_SwapWindow(_window); }

// The attributes have to be set before the window is created, because SDL reads them then. After a
// failure both pointers are null again, ready for another try.
bool Window::TryOpen(WindowSize size, int samples) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DepthBits);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

  // Shown only once it has a context: a window that cannot have one is closed again for a plainer try,
  // and should not flash up meanwhile.
  _window = SDL_CreateWindow(
      "Brinehold", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.Width, size.Height,
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (_window) _context = SDL_GL_CreateContext(_window);
  // Also covers a window that failed to open, as no context was made for it.
  if (!_context) {
    Close();
    return false;
  }
  SDL_ShowWindow(_window);
  return true;
}

void Window::Close() {
  // The context goes before its window. Exchanging the pointers for null lets Close run again
  // without deleting anything twice.
  if (_context) SDL_GL_DeleteContext(std::exchange(_context, nullptr));
  if (_window) SDL_DestroyWindow(std::exchange(_window, nullptr));
}

WindowSize Window::Pixels() const {
  WindowSize size;
  SDL_GL_GetDrawableSize(_window, &size.Width, &size.Height);
  return size;
}

WindowSize Window::Points() const {
  WindowSize size;
  SDL_GetWindowSize(_window, &size.Width, &size.Height);
  return size;
}

}  // namespace Brinehold
