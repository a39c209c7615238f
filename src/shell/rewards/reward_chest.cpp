/*
 * Shows a 3D chest on a canvas by filming it with its own camera into a texture, and animates its
 * opening. Build makes the studio, the picture and the counter; Fill then adds the model, and has
 * to run before Open, ResetChest or PlayGlow, which reach for parts of it. Open plays the whole
 * opening, while ResetChest jumps to its end, and both go through PlayGlow, which acts once. The
 * tweens scale the chest while Update turns it, so the two do not disturb each other.
 */
#include "shell/rewards/reward_chest.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_instance.h"
#include "engine/render/render_texture.h"
#include "engine/tween/tweens.h"
#include "shell/effects/sparkles.h"
#include "shell/effects/sunburst.h"
#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

using Engine::Ease;
using Engine::Vec2;
using Engine::Vec3;
namespace Tweens = Engine::Tweens;

constexpr Vec3 CardPunchScale{0.5f, -0.25f, 0.5f};
constexpr Vec3 ChestLidOpenRotation{150, 0, 0};
constexpr Vec3 ChestScaleAnimation{1.1f, 0.9f, 1.1f};
constexpr int PunchVibrato = 2;

// The opening, in seconds.
constexpr float SquatTime = 0.25f;
// Counted from the start of the opening. The wait ends at 0.25 s and the squat at 0.75 s, so the
// lid flies back 0.15 s into the upward spring.
constexpr float LidTime = 0.9f;
constexpr float MoveSeconds = 0.5f;
constexpr float CounterSeconds = 0.25f;

// The studio is high above any camera of the game, on a layer that only its own one is limited to.
constexpr Vec3 StudioPlace{0, 3000, 0};
constexpr int StudioLayer = Engine::LayerCount - 1;
constexpr Vec3 CameraPlace{0, 2.7f, -5.2f};
constexpr Vec3 CameraTarget{0, 0.6f, 0};
constexpr float CameraFieldOfView = 26;
constexpr int FilmPixels = 768;
constexpr float FacingYaw = 200;  // Towards the camera, and a little aside.
constexpr float SwayDegrees = 5;

constexpr float AreaSize = 860;
constexpr float GlowSize = 1400;
constexpr Vec2 ShadowSize{560, 130};
constexpr Vec2 ShadowOffset{0, -200};
constexpr float ShadowSoftness = 60;
constexpr float CounterSize = 124;
constexpr float CounterRim = 8;
constexpr float CounterFontSize = 66;
constexpr Vec2 CounterOffset{270, -170};

// Relies on Rarity's values rising with worth: the test for Epic has to come first, because an
// Epic reward would pass the one for Rare too.
std::string ChestFor(Rarity best) {
  if (best >= Rarity::Epic) return "props/chest_gold";
  return best >= Rarity::Rare ? "props/chest_iron" : "props/chest_wood";
}

}  // namespace

void RewardChest::Build(Kit& ui) {
  // Comes first because it creates _film, which the raw image below is given.
  BuildStudio();
  ui.Self().Size(AreaSize);
  _glow = ui.View<Sunburst>(Theme::Gold, GlowSize).Anchor(Ui::Anchor::Center).Hidden();
  ui.Shape({.Top = Theme::Dim, .Radius = Ui::FullyRound, .Softness = ShadowSoftness})
      .Size(ShadowSize.x, ShadowSize.y)
      .Anchor(Ui::Anchor::Center, ShadowOffset);
  ui.RawImage(_film).Fill();
  _sparkles = ui.Add<Sparkles>().Fill();
  _counter = ui.Stack([&] { _cardsAmountText = ui.Label(Style::Hud).Name("CardsAmountText"); })
                 .Background({.Top = Theme::Coral,
                              .Radius = Ui::FullyRound,
                              .Border = CounterRim,
                              .BorderColor = Theme::White})
                 .Size(CounterSize)
                 .Anchor(Ui::Anchor::Center, CounterOffset)
                 .Hidden();
  _cardsAmountText->SetFontSize(CounterFontSize);
}

// Not a child, because the canvas would scale it.
void RewardChest::BuildStudio() {
  _studio = Engine::Object::Create("ChestStudio");
  // The studio stands outside this component's hierarchy, so it does not go away along with the
  // canvas; OnDestroy destroys it.
  _studio->SurviveSceneChanges();
  _studio->SetLayer(StudioLayer);
  _studio->SetPosition(StudioPlace);

  _film = std::make_shared<Engine::RenderTexture>(FilmPixels, FilmPixels);
  auto& camera = Engine::Spawn<Engine::Camera>(_studio.Get());
  camera.GetObject().SetLocalPosition(CameraPlace);
  // LookAt takes a world position, hence the studio's place is added; the camera's own place is
  // local to the studio.
  camera.GetObject().LookAt(StudioPlace + CameraTarget);
  camera.FieldOfView = CameraFieldOfView;
  camera.CullingMask = Engine::MaskOf(StudioLayer);
  camera.Surroundings.HasShadows = false;
  camera.Surroundings.HasHaze = false;
  // A clear background leaves the film see-through around the chest, so the glow and shadow behind
  // it on the canvas stay visible.
  camera.Background = Engine::Colors::Clear;
  camera.TargetTexture = _film;

  _chest = _studio->CreateChild("Chest");
}

void RewardChest::Fill(Rarity best) {
  Engine::AddModel(*_chest, ChestFor(best));
  _chest->Get<Engine::MeshRenderer>()->CastsShadow = false;
  _chestLid = Engine::NodeOf(*_chest, "Lid");
}

Engine::Sequence RewardChest::Open() {
  _counter->SetLocalScale(0);
  _counter->SetActive(true);
  return Engine::Sequence{*this}
      .AppendInterval(SquatTime)
      .Append(Tweens::Scale(*_chest, ChestScaleAnimation, MoveSeconds).SetEase(Ease::InBack))
      .Append(Tweens::Scale(*_chest, 1, MoveSeconds).SetEase(Ease::OutBack))
      .Insert(LidTime, Tweens::Spin(*_chestLid, ChestLidOpenRotation, MoveSeconds).SetEase(Ease::OutBack))
      .InsertCallback(LidTime, [this] { PlayGlow(); })
      .Append(Tweens::Scale(*_counter, 1, CounterSeconds).SetEase(Ease::OutBack));
}

// Sets what Open animates to its end values, so it does not matter how far an interrupted opening
// got. The sequence must have been stopped first, or it would go on writing to the same values.
void RewardChest::ResetChest() {
  PlayGlow();
  _chest->SetLocalScale(1);
  _chestLid->SetLocalRotation(Engine::Euler(ChestLidOpenRotation));
  _counter->SetLocalScale(1);
  _counter->SetActive(true);
}

Engine::Tween RewardChest::Punch() {
  return Tweens::PunchScale(*_chest, CardPunchScale, MoveSeconds, PunchVibrato).SetEase(Ease::OutBack);
}

void RewardChest::SetCardsAmount(size_t amount) { _cardsAmountText->SetText(std::to_string(amount)); }

void RewardChest::PlayGlow() {
  // An active glow means that the lid has already been thrown back. ResetChest after that point
  // therefore starts no second burst.
  if (_glow->IsActive()) return;
  Engine::NodeOf(*_chest, "Padlock").SetActive(false);
  _glow->SetActive(true);
  _glow->SetLocalScale(0);
  Tweens::Scale(*_glow, 1, MoveSeconds).SetEase(Ease::OutBack);

  const Sparkles::Style coins{.Picture = Sprite{"currency/gold"},
                              .Size = 100,
                              .Speed = 2400,
                              .Spread = 28,
                              .Gravity = 3400,
                              .Drag = 0,
                              .Lifetime = 1.7f};
  const Sparkles::Style motes{.Tint = Theme::Gold,
                              .Size = 64,
                              .Speed = 380,
                              .Spread = 70,
                              .Radius = 220,
                              .Drag = 0,
                              .Lifetime = 1.6f};
  _sparkles->Burst(coins, 18);
  _sparkles->Burst({.Size = 110, .Speed = 1700, .Spread = 100}, 24);
  _sparkles->Flow(motes, 10);
}

void RewardChest::Update() {
  _age += Engine::Time::Delta();
  // Sways between 195 and 205 degrees, a full swing taking 2 pi seconds, about 6.3.
  _chest->SetLocalRotation(Engine::Euler(0, FacingYaw + SwayDegrees * std::sin(_age), 0));
}

}  // namespace Brinehold
