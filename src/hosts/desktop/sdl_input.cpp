/*
 * Translates one SDL event into at most one engine event, and into nullopt when it is of no
 * interest. Mouse positions come in points and finger positions as fractions of the window, both
 * counted from the top; both leave here in pixels counted from the bottom. Keys are named in lower
 * case.
 */
#include "hosts/desktop/sdl_input.h"

#include <SDL.h>

#include <limits>

namespace Brinehold {
namespace {

using Engine::InputEvent;
using Kind = InputEvent::Kind;

// On a window 2000 pixels high with two pixels to a point, a mouse at y = 100 becomes 2000 - 200 =
// 1800.
InputEvent Mouse(Kind kind, int x, int y, const Window& window) {
  const float scale = window.PixelsPerPoint();
  return {kind, InputEvent::MousePointer, static_cast<float>(x) * scale,
          static_cast<float>(window.Height()) - static_cast<float>(y) * scale};
}

InputEvent Finger(Kind kind, const SDL_TouchFingerEvent& finger, const Window& window) {
  // SDL's finger ids have 64 bits. The mask keeps the lowest 31, so the id fits an int and is not
  // negative.
  return {kind, static_cast<int>(finger.fingerId & std::numeric_limits<int>::max()),
          finger.x * static_cast<float>(window.Width()),
          (1 - finger.y) * static_cast<float>(window.Height())};
}

InputEvent Key(Kind kind, const SDL_Keysym& key) {
  // The Enter of the keypad takes the name of the main one, "return", so that nothing further on
  // has to know both.
  std::string name = SDL_GetKeyName(key.sym == SDLK_KP_ENTER ? SDLK_RETURN : key.sym);
  SDL_strlwr(name.data());
  return {.Type = kind, .Text = name};
}

}  // namespace

std::optional<InputEvent> ToInput(const SDL_Event& event, const Window& window) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Press and release of the other buttons are both dropped, so no release arrives without its
      // press.
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return Mouse(event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp, event.button.x,
                   event.button.y, window);
    case SDL_MOUSEMOTION:
      return Mouse(Kind::PointerMove, event.motion.x, event.motion.y, window);
    case SDL_MOUSEWHEEL: {
      InputEvent wheel = Mouse(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY, window);
      // The precise value keeps the fractions of a step that a touchpad sends.
      wheel.Wheel = event.wheel.preciseY;
      return wheel;
    }
    case SDL_FINGERDOWN:
      return Finger(Kind::PointerDown, event.tfinger, window);
    case SDL_FINGERMOTION:
      return Finger(Kind::PointerMove, event.tfinger, window);
    case SDL_FINGERUP:
      return Finger(Kind::PointerUp, event.tfinger, window);
    case SDL_KEYDOWN:
      // A held key repeats only in a text, where it goes on deleting.
      if (event.key.repeat && !window.IsTyping()) return std::nullopt;
      return Key(Kind::KeyDown, event.key.keysym);
    case SDL_KEYUP:
      return Key(Kind::KeyUp, event.key.keysym);
    // While text input is on, a typed letter arrives twice: as a key above and as text here, where
    // layout and composition have been applied.
    case SDL_TEXTINPUT:
      return InputEvent{.Type = Kind::Text, .Text = event.text.text};
    default:
      return std::nullopt;
  }
}

}  // namespace Brinehold
