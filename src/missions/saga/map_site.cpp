/*
 * Gives a clearing its collider, glitter and sign, and turns accepted taps into a call to the
 * subclass. Assemble builds the parts, and leaves the goods to BuildGoods. ShowSite must come
 * after it, as it switches those parts between locked and unlocked. OnPointerClick reads the flag
 * set there.
 */
#include "missions/saga/map_site.h"

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "missions/saga/map_marker.h"
#include "missions/saga/map_tap.h"
#include "shell/kit/kit.h"
#include "shell/kit/tap_feedback.h"
#include "state/util/constants.h"
#include "state/util/helmforge_constants.h"

namespace Brinehold {
namespace {

using namespace Engine;

// Shared by the tap area and the glitter, so that what sparkles is also what can be tapped. The
// glitter is raised by half of it, 6.5.
constexpr float Radius = 13;
constexpr float NameWidth = 204;
constexpr float LockSize = 52;
constexpr Ui::Insets NamePlatePadding{14, 8, 14, 10};
// Added to the building's scale for a moment: 5 percent wider and 12 percent lower.
const Vec3 TapSquash{0.05f, -0.12f, 0.05f};

constexpr ParticleStyle Glitter{.Shape = EffectShape::Star,
                                .Rate = 7,
                                .Loops = true,
                                .Spread = 10,
                                .Radius = Radius,
                                .Speed = {1.5f, 3},
                                .Lifetime = {1.2f, 2},
                                .Size = {2.2f, 3.6f},
                                .StartScale = 0.1f,
                                .ShrinksAway = true,
                                .EndColor = Theme::Gold};

}  // namespace

void MapSite::Assemble() {
  Object& site = GetObject();
  site.SetLayer(HelmforgeConstants::Layers::Clickable);
  _collider = site.Add<SphereCollider>(Radius);
  _zoneEffect = Spawn<ParticleSystem>(&site, Glitter);
  _zoneEffect->GetObject().SetLocalPosition(Axis::Up * (Radius / 2));

  const auto sign = [&](Kit& ui) {
    ui.Column([&] {
        BuildNamePlate(ui);
        // The goods get a stack of their own, so that ShowGoods can hide them all at once and
        // leave the name plate standing. BuildGoods is virtual, which is why this is done here and
        // not in the constructor, where a subclass's version would not be reached.
        _goods = ui.Stack([&] { BuildGoods(ui); });
      })
        .Gap(Theme::SmallGap)
        .Align(Ui::Align::Center);
  };
  MapMarker::Pin(site, _markerOffset, sign, MapMarker::AtTheEdge::Stays);
}

void MapSite::BuildNamePlate(Kit& ui) {
  ui.Column([&] {
      _lock = ui.Icon(Sprite{"icons/lock"}, LockSize);
      _nameText = ui.Label(Style::HudSmall).MaxWidth(NameWidth);
    })
      .Name("NamePlate")
      .Align(Ui::Align::Center)
      .Padding(NamePlatePadding)
      .Background(Theme::Chip, Theme::Gap);
}

void MapSite::ShowSite(std::string_view name, bool isUnlocked) {
  _isUnlocked = isUnlocked;
  _collider->SetEnabled(isUnlocked);
  _zoneEffect->SetActive(isUnlocked);
  _lock->SetActive(!isUnlocked);
  _nameText->SetText(name);
  // A locked site shows its name and the lock, but not what it has to give.
  ShowGoods(isUnlocked);
}

void MapSite::OnPointerClick(const Ui::Pointer& pointer) {
  if (!_isUnlocked || !IsMapTap(pointer)) return;
  PlayTapFeedback();
  // A punch that is killed halfway leaves the building at the scale it had just then. Setting it
  // back to 1 before the next punch keeps quick taps from deforming it for good.
  Tweens::KillAll(*_building);
  _building->SetLocalScale(1);
  Tweens::PunchScale(*_building, TapSquash, Constants::HalfSecond);
  OnTapped();
}

}  // namespace Brinehold
