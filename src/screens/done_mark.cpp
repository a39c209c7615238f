/*
 * Builds a round seal beside a word and replays a stamping motion on the seal each time the
 * component is enabled.
 */
#include "screens/done_mark.h"

#include "engine/tween/tweens.h"
#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

constexpr float SealSize = 84;
constexpr float SealRim = 5;
constexpr float CheckSize = 52;
constexpr float WordSize = 38;
constexpr float StampScale = 2;
constexpr float StampSeconds = 0.35f;

}  // namespace

void DoneMark::Build(Kit& ui) {
  const Ui::ShapeStyle seal{
      .Top = Theme::Go, .Radius = Ui::FullyRound, .Border = SealRim, .BorderColor = Theme::White};
  ui.Row([&] {
      _seal = ui.Stack([&] { ui.Icon(Sprite{"shapes/check"}, CheckSize); }).Size(SealSize).Background(seal);
      ui.Label(Style::Heading, _word).Tint(Theme::AsInk(Theme::Go))->SetFontSize(WordSize);
    })
      .Gap(Theme::SmallGap)
      .Justify(Ui::Align::Center)
      .MinHeight(Theme::ButtonHeight);
}

void DoneMark::OnEnable() {
  // Put back to double size on each showing, since a finished run leaves the seal at 1; it then
  // drops from 2 to 1 in 0.35 seconds while the word stays still.
  _seal->SetLocalScale(StampScale);
  Engine::Tweens::Scale(*_seal, 1, StampSeconds).SetEase(Engine::Ease::OutBounce);
}

}  // namespace Brinehold
