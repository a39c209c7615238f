/*
 * Passes text to the label and switches the icon's object on or off with its sprite.
 */
#include "shell/kit/icon_text.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Brinehold {

void IconText::SetText(std::string_view markup) { _caption->SetText(markup); }

void IconText::SetIcon(const Sprite& icon) {
  _icon->SetSprite(icon);
  _icon->SetActive(static_cast<bool>(icon));
}

}  // namespace Brinehold
