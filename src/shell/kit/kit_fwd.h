#pragma once

// All that a view's header needs in order to declare its fields and its Build.

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace Engine::Ui {
class Button;
class CanvasGroup;
class Dropdown;
class Image;
class InputField;
class Label;
class Rect;
class ScrollView;
class Shape;
class Slider;
class Switch;
class Toggle;
}  // namespace Engine::Ui

namespace Brinehold {

namespace Ui = Engine::Ui;
using Engine::Ref;
using Engine::Sprite;

class CountBadge;
class FramedPicture;
class IconText;
class Kit;
class ProgressBar;
class PushButton;
class ScrollList;
class Slab;
class TabMenu;
class WindowFrame;

}  // namespace Brinehold
