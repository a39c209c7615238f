/*
 * Puts a portrait and one label on a card, then changes the label and springs the card in at each
 * new line. Build must run first, as Say writes to the label it made.
 */
#include "exploration/tutorial/tutorial_hint.h"

#include "engine/tween/tweens.h"
#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float CardWidth = 900;
constexpr float PortraitSize = 150;
constexpr float SpringStartScale = 0.6f;
constexpr float SpringSeconds = 0.35f;

}  // namespace

void TutorialHint::Build(Kit& ui) {
  ui.Card([&] {
      ui.Portrait(PortraitSize)->Show(Sprite{"portraits/old_salt"}, Rarity::Rare);
      _line = ui.Label(Style::Message).Grow();
    })
      .Width(CardWidth)
      .Untouchable();
}

void TutorialHint::Say(std::string_view line) {
  SetActive(!line.empty());
  _line->SetText(line);
  // A spring still running for the last line would go on changing the scale set next.
  Tweens::KillAll(GetObject());
  GetObject().SetLocalScale(SpringStartScale);
  Tweens::Scale(GetObject(), 1, SpringSeconds).SetEase(Ease::OutBack);
}

}  // namespace Brinehold
