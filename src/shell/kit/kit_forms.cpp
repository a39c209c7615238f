// The Kit's controls for settings and forms: the engine's own, dressed in the theme.

#include "shell/kit/kit.h"
#include "shell/kit/tap_feedback.h"

namespace Brinehold {
namespace {

using Ui::Node;

constexpr Engine::Vec2 SwitchSize{168, 84};
constexpr float KnobSize = 72;
// Slab takes the lip off the height of the face, so a knob of 72 shows a face 72 wide and 64 high.
constexpr Slab::Form KnobForm{.Radius = Ui::FullyRound, .Lip = 8};
constexpr auto SwitchOff = Engine::Color::Hex(0xBBA87F);
constexpr float CheckboxSize = 76;
constexpr float CheckboxRadius = 22;
constexpr float CheckmarkSize = 60;
constexpr float RailHeight = 36;
constexpr float RailGroove = 6;
constexpr Ui::ShapeStyle Field{.Top = Theme::White, .Radius = 28, .Border = 5, .BorderColor = Theme::CardLip};
constexpr float FieldPadding = 32;
constexpr auto FaintInk = Engine::Color::Hex(0x9A8768);
constexpr float ArrowSize = 44;
constexpr Ui::ShapeStyle OpenList{
    .Top = Theme::Paper, .Radius = 44, .Border = 10, .BorderColor = Theme::Wood};

void GreyOutWhenDisabled(Ui::Control& control) {
  // GetOrAdd reuses a group that the object already has, so its alpha and grey stay in one place.
  auto& group = control.GetObject().GetOrAdd<Ui::CanvasGroup>();
  control.InteractableChanged.Subscribe(group,
                                        [&group](bool isInteractable) { group.SetGrey(!isInteractable); });
}

// On the press, because a change of value may also come from code.
void AnswerTouches(Ui::Control& control) {
  control.PressedChanged.Subscribe(control, [](bool isPressed) {
    // PressedChanged also reports the release. Without this test each touch would be answered
    // twice.
    if (isPressed) PlayTapFeedback();
  });
  GreyOutWhenDisabled(control);
}

}  // namespace

Node<Ui::Switch> Kit::Switch() {
  Ref<Ui::Shape> track;
  Ref<Ui::Rect> knob;
  const auto control =
      Panel([&] {
        // The track lies outside the knob's panel and keeps the full 168 by 84, while the control
        // around it has the height of a touch target.
        track = Shape(SwitchOff, Ui::FullyRound).Size(SwitchSize.x, SwitchSize.y);
        // The panel's inset is (84 - 72) / 2 = 6, the gap between knob and track. It is 168 - 12 =
        // 156 wide, which leaves 156 - 72 = 84 beside the knob.
        Panel([&] {
          knob = Add<Slab>(Theme::Shades{Theme::White, Theme::CardLip}, KnobForm).Size(KnobSize);
        }).Fill((SwitchSize.y - KnobSize) / 2);
      })
          .Name("Switch")
          .Size(SwitchSize.x, Theme::TouchSize)
          .With<Ui::Switch>();
  // The parts are handed over once the lambda has built them. SwitchOff appears here as well as on
  // the track, and the two must agree or a new switch would show a colour that is not its off
  // colour.
  control->SetParts(knob, track, SwitchOff, Theme::Go);
  AnswerTouches(*control);
  return control;
}

Node<Ui::Toggle> Kit::Checkbox(std::string_view text) {
  // A copy, because Field is shared with the text field and the dropdown, whose corners are wider.
  Ui::ShapeStyle box = Field;
  box.Radius = CheckboxRadius;
  Ref<Engine::Object> checkmark;
  const auto control = Row([&] {
                         Stack([&] {
                           // The ref is to the whole stack, so the green ground and the icon
                           // appear and vanish together. Its radius equals the box's, or its
                           // corners would not match the outline.
                           checkmark = Stack([&] {
                                         Icon(Sprite{"shapes/check"}, CheckmarkSize);
                                       }).Background(Theme::Go, CheckboxRadius);
                         })
                             .Size(CheckboxSize)
                             .Background(box);
                         // Without a text no label is made, so the row has no gap after the box.
                         // The minimum size still leaves enough to touch.
                         if (!text.empty()) Label(Style::Body, text).Grow();
                       })
                           .Name("Checkbox")
                           .Gap(Theme::Gap)
                           .MinWidth(Theme::TouchSize)
                           .MinHeight(Theme::TouchSize)
                           .With<Ui::Toggle>();
  control->SetCheckmark(checkmark);
  AnswerTouches(*control);
  return control;
}

Node<Ui::Slider> Kit::Slider() {
  Ref<Ui::Shape> fill;
  Ref<Ui::Rect> handle;
  // The side padding is half a knob, 36. A handle centred on either end of the rail therefore
  // stays within the control.
  const auto control = Stack([&] {
                         Stack([&] {
                           // The groove of 6 on each side leaves a fill 24 high in a rail of 36.
                           fill = Shape(Theme::Lime, Ui::FullyRound).Fill(RailGroove);
                           // The handle is twice as high as the rail and is built after the fill,
                           // so it covers the fill's end.
                           handle = Add<Slab>(Theme::ShadesOf(Tone::Gold), KnobForm).Size(KnobSize);
                         })
                             .Height(RailHeight)
                             .Background(Theme::Navy, Ui::FullyRound);
                       })
                           .Name("Slider")
                           .Padding(KnobSize / 2, 0)
                           .Height(Theme::TouchSize)
                           .With<Ui::Slider>();
  control->SetParts(fill, handle);
  AnswerTouches(*control);
  return control;
}

Node<Ui::InputField> Kit::TextField(std::string_view placeholder) {
  Ref<Ui::Label> text;
  Ref<Ui::Label> hint;
  const auto box = Stack([&] {
    // Hint and text lie in one stack with the same style, so that typed letters stand where the
    // placeholder stood. Just the tint differs.
    hint = Label(Style::Heading, placeholder).Tint(FaintInk);
    text = Label(Style::Heading);
  });
  const auto control = box.Name("TextField")
                           .Height(Theme::TouchSize)
                           .Padding(FieldPadding, 0)
                           .Background(Field)
                           .With<Ui::InputField>();
  // Text first, then hint, the reverse of the order in which they are built. Both are label refs,
  // so a swap would still compile.
  control->SetParts(text, hint);
  AnswerTouches(*control);
  return control;
}

Node<Ui::Dropdown> Kit::Dropdown() {
  Ref<Ui::Label> caption;
  const auto box = Row([&] {
    // The growing caption takes the spare width and pushes the arrow to the far end, even while it
    // is empty.
    caption = Label(Style::Heading).Grow();
    Icon(Sprite{"shapes/pointer"}, ArrowSize).Tint(Theme::Wood);
  });
  const auto control = box.Name("Dropdown")
                           .Height(Theme::TouchSize)
                           .Gap(Theme::Gap)
                           .Padding(FieldPadding, 0)
                           .Background(Field)
                           .With<Ui::Dropdown>();
  // The caption is the one part that exists already. For the list, the control gets a description
  // of its looks, with the caption's own text style so that the entries match it.
  control->SetParts(caption, {.Text = Theme::TextStyleOf(Style::Heading),
                              .Panel = OpenList,
                              .Chosen = Theme::Card,
                              .Backdrop = Theme::Dim});
  AnswerTouches(*control);
  return control;
}

}  // namespace Brinehold
