/*
 * Shows a modal question on a canvas of its own and reports which of its two buttons was pressed.
 * Ask creates the canvas, Build lays out the window from the stored question, and Answer destroys
 * that canvas before it passes the choice on. Each question gets a separate canvas, so Answer can
 * destroy its parent without touching another sheet.
 */
#include "shell/online/house/service_sheet.h"

#include "shell/effects/sunburst.h"
#include "shell/kit/kit.h"
#include "shell/popups/sorting_order.h"

namespace Brinehold {
namespace {

constexpr float SheetWidth = 920;
constexpr float BannerHeight = 260;
constexpr float PictureSize = 200;
constexpr float LightSize = 700;
// The two buttons take at least 680 of the sheet's 920, which leaves 240 for the gap and the
// margins.
constexpr float ButtonWidth = 340;

}  // namespace

Engine::Object& CreateServiceCanvas() {
  Engine::Object& canvas = Kit{}.ScreenCanvas(SortingOrder::Services).Name("ServiceCanvas").GetObject();
  canvas.SurviveSceneChanges();
  return canvas;
}

void ServiceSheet::Ask(Question question) {
  Kit{CreateServiceCanvas()}.View<ServiceSheet>(std::move(question));
}

void ServiceSheet::Build(Kit& ui) {
  const auto window = ui.Window(_question.Title, [&] {
    ui.Seascape([&] {
        ui.View<Sunburst>(Theme::White.WithAlpha(0.5f), LightSize).Anchor(Ui::Anchor::Center);
        ui.Icon(_question.Picture, PictureSize);
      }).Height(BannerHeight);
    ui.Label(Style::Display, _question.Headline).AlignSelf(Ui::Align::Center);
    ui.Scroll([&] { ui.Label(Style::Message, _question.Message); });
    ui.Row([&] {
        ui.Button(_question.No, Tone::Wood).MinWidth(ButtonWidth).OnClick(*this, [this] { Answer(false); });
        ui.Button(_question.Yes, Tone::Go).MinWidth(ButtonWidth).OnClick(*this, [this] { Answer(true); });
      })
        .Gap(Theme::Gap)
        .Justify(Ui::Align::Center);
  });
  window->SetMaxWidth(SheetWidth);
  // Build subscribes nothing to the window's backdrop either, so the two buttons remain the only
  // way out.
  window->CloseButton().SetActive(false);
}

void ServiceSheet::Answer(bool isYes) {
  // Destroying the canvas only dooms the sheet for now, so a second tap can still arrive; this
  // check keeps OnAnswered to one call. OnAnswered must be set, because calling an empty
  // std::function throws.
  if (GetObject().IsDoomed()) return;
  Engine::Destroy(*GetObject().Parent());
  _question.OnAnswered(isYes);
}

}  // namespace Brinehold
