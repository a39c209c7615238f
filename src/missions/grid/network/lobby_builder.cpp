/*
 * Dresses the engine's plain controls in the lobby's look of paper, wood and coloured buttons.
 * Each widget is composed from nested Stack, Row and Column calls whose lambdas build the
 * children, and the simpler widgets serve the richer ones: Card wraps Line, while Field and
 * Checkbox use Heading. Parts that a control must know later are caught in local references while
 * the lambdas run, then handed over once the control exists. Locking is shown through
 * InteractableChanged, so callers need only set whether a control is interactable.
 */
#include "missions/grid/network/lobby_builder.h"

namespace Hexmarch {
namespace {

using Engine::Color;
using Engine::Text::Alignment;
using Engine::Text::TextStyle;

constexpr auto Ink = Color::Hex(0x2B2118), MutedInk = Color::Hex(0x735A3A), Navy = Color::Hex(0x12324A);
constexpr auto Sea = Color::Hex(0x1F9BB8), Go = Color::Hex(0x4CB151), Coral = Color::Hex(0xE5573F);
constexpr auto Paper = Color::Hex(0xFBF0D5), CardFace = Color::Hex(0xF0DDB0), Wood = Color::Hex(0x8A5632);

constexpr float TouchSize = 116, Radius = 32, Lip = 10, PageWidth = 1020, FrameWidth = 18, BoxSize = 76;
// The page's padding is 18 + 24 = 42: the width of the frame, then a gap.
constexpr float PagePadding = FrameWidth + LobbyBuilder::Gap, BannerWidth = 640, BannerHeight = 144;
constexpr float BackdropAlpha = 0.55f, LockedAlpha = 0.3f;
constexpr float GlossInset = 9, GlossHeight = 40;

constexpr TextStyle HeadingStyle{.Size = 46, .MinSize = 30, .MaxLines = 1, .Tint = Ink};
constexpr TextStyle NoteStyle{.Size = 40, .Tint = MutedInk};
constexpr TextStyle ButtonStyle{.Size = 44,
                                .MaxLines = 1,
                                .Align = Alignment::Center,
                                .OutlineColor = Navy,
                                .Outline = 0.06f,
                                .ShadowDrop = 0.05f};
constexpr Ui::ShapeStyle FieldStyle{.Radius = 22, .Border = 4, .BorderColor = Color::Hex(0xDBC28A)};

// Setting the alpha last keeps the shade opaque, whatever the product does to it.
Color Darker(Color color) { return (color * 0.7f).WithAlpha(1); }

// What cannot be used is drained of its colour.
void GreyWhenLocked(Ui::Control& control) {
  // The group sits on the control's own object, so one switch greys face and label together.
  auto& group = control.GetObject().Add<Ui::CanvasGroup>();
  control.InteractableChanged.Subscribe(group,
                                        [&group](bool isInteractable) { group.SetGrey(!isInteractable); });
}

// A box that cannot be filled in sinks into the paper, and leaves its content to be read.
void FadeWhenLocked(Ui::Control& control, Ui::Graphic& box) {
  control.InteractableChanged.Subscribe(box, [&box](bool isInteractable) {
    // White leaves the box's own colours alone, so only the alpha changes, from 1 to 0.3.
    box.SetColor(Engine::Colors::White.WithAlpha(isInteractable ? 1 : LockedAlpha));
  });
}

}  // namespace

void LobbyBuilder::Page(std::string_view title, const Engine::Sprite& backdrop,
                        const Ui::Contents& contents) {
  // The title starts from a copy of the button style, which gives it the same outline, shadow and
  // single line.
  TextStyle titleStyle = ButtonStyle;
  titleStyle.Typeface = Engine::Text::Face::Title;
  titleStyle.Size = 64;

  // The gradient comes before the backdrop and so lies beneath it, showing through its alpha of
  // 0.55.
  Shape({.Top = Sea, .Bottom = Navy});
  Image(backdrop).Fill().Tint(Engine::Colors::White.WithAlpha(BackdropAlpha))->SetFit(Ui::Image::Fit::Cover);
  SafeArea([&] {
    Column([&] {
      contents();
      // The banner is anchored to the sheet's top edge and raised by half its height, 72, so that
      // it straddles the edge. The sheet's top padding and top margin are both 72 + 24 = 96, which
      // leaves a gap below the banner and another above it. A change to the banner's height
      // carries through to all three.
      Stack([&] {
        // The face ends 10 short of the bottom, where the darker background shows as a lip.
        Stack([&] { Add<Ui::Label>(titleStyle, title); }).Margin({.Bottom = Lip}).Background(Coral, Radius);
      })
          .Size(BannerWidth, BannerHeight)
          .Anchor(Ui::Anchor::Top, {0, BannerHeight / 2})
          .Background(Darker(Coral), Radius);
    })
        .Gap(Gap)
        .Padding({PagePadding, BannerHeight / 2 + Gap, PagePadding, PagePadding})
        .Margin({Gap, BannerHeight / 2 + Gap, Gap, Gap})
        .MaxWidth(PageWidth)
        .AlignSelf(Ui::Align::Stretch, Ui::Align::Center)
        .Background({.Top = Paper, .Radius = 2 * Radius, .Border = FrameWidth, .BorderColor = Wood});
  });
}

Ui::Node<Ui::FlowLayout> LobbyBuilder::Line(const Ui::Contents& contents) {
  return Row(contents).Gap(Gap).Align(Ui::Align::Center);
}

Ui::Node<Ui::FlowLayout> LobbyBuilder::Card(const Ui::Contents& contents) {
  return Line(contents).Padding(Gap).Background(CardFace, Radius);
}

Ui::Node<Ui::Label> LobbyBuilder::Heading(std::string_view text) {
  return Add<Ui::Label>(HeadingStyle, text);
}

Ui::Node<Ui::Label> LobbyBuilder::Note(std::string_view text) { return Add<Ui::Label>(NoteStyle, text); }

Ui::Node<Ui::Button> LobbyBuilder::Button(std::string_view text, Tone tone) {
  // Leave is the case that remains, and takes coral.
  const Color color = tone == Tone::Go ? Go : tone == Tone::Plain ? Sea : Coral;
  Engine::Ref<Ui::Rect> face;
  const auto button = Stack([&] {
                        face = Stack([&] {
                                 // Inset by 9, the gloss gets a radius of 32 - 9 = 23, so its
                                 // corners run parallel to those of the face.
                                 Shape(Engine::Colors::White.WithAlpha(0.22f), Radius - GlossInset)
                                     .Height(GlossHeight)
                                     .Margin(GlossInset)
                                     .AlignSelf(Ui::Align::Stretch, Ui::Align::Start);
                                 Add<Ui::Label>(ButtonStyle, text).Margin({.Left = Radius, .Right = Radius});
                               })
                                   .Margin({.Bottom = Lip})
                                   .Background({.Top = Engine::Lerp(color, Engine::Colors::White, 0.2f),
                                                .Bottom = color,
                                                .Radius = Radius});
                      })
                          .Height(TouchSize)
                          .MinWidth(2 * TouchSize)
                          .Background(Darker(color), Radius)
                          .With<Ui::Button>();
  // Only the face moves, by the 10 of the lip, so a pressed button seems to sink while its box
  // stays where it was in the layout.
  button->PressedChanged.Subscribe(*face, [face](bool isPressed) {
    face->SetAnchoredPosition({0, isPressed ? -Lip : 0});
  });
  GreyWhenLocked(*button);
  return button;
}

Ui::Node<Ui::InputField> LobbyBuilder::Field(std::string_view placeholder) {
  // Both are filled in while Stack runs the lambda, so they are set by the time SetParts needs
  // them.
  Engine::Ref<Ui::Label> text, hint;
  const auto field = Stack([&] {
                       hint = Heading(placeholder).Tint(MutedInk.WithAlpha(0.6f));
                       text = Heading();
                     })
                         .Height(TouchSize)
                         .Padding(Gap, 0)
                         .Background(FieldStyle)
                         .With<Ui::InputField>();
  field->SetParts(text, hint);
  FadeWhenLocked(*field, *field.GetObject().Get<Ui::Graphic>());
  return field;
}

Ui::Node<Ui::Toggle> LobbyBuilder::Checkbox(std::string_view text) {
  Engine::Ref<Engine::Object> box, checkmark;
  const auto toggle = Line([&] {
                        box = Stack([&] {
                                // The green tile and the check on it are one object, which the
                                // toggle receives below as its checkmark.
                                checkmark = Stack([&] {
                                              // The check is 76 - 24 = 52 across, which leaves
                                              // some of the green tile around it.
                                              Image("shapes/check").Size(BoxSize - Gap);
                                            }).Background(Go, FieldStyle.Radius);
                              })
                                  .Size(BoxSize)
                                  .Background(FieldStyle);
                        Heading(text);
                      })
                          .Height(TouchSize)
                          .With<Ui::Toggle>();
  toggle->SetCheckmark(checkmark);
  FadeWhenLocked(*toggle, *box->Get<Ui::Graphic>());
  return toggle;
}

}  // namespace Hexmarch
