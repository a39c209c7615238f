/*
 * Drives text fields, dropdowns and switches as a player would, through taps, keys and typed text,
 * and reads the screen back through Inspect. Inputs are queued in the UiWorld and take effect once
 * frames have run, which the helpers see to. The last test covers Inspect itself, on which
 * VisibleTexts and PointOf rest.
 */
#include <gmock/gmock.h>

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "engine/ui/switch.h"
#include "support/ui_world.h"

namespace Engine::Ui {
namespace {

using testing::ElementsAre;

class UiControls : public UiWorld {
 protected:
  Node<Label> Caption(std::string_view text = {}) { return ui.Add<Label>(Text::TextStyle{}, text); }

  // Builds a field with its two labels. They are made inside the stack, before the InputField
  // exists, and are handed to it afterwards through SetParts.
  Ref<InputField> Field() {
    Ref<Label> text, placeholder;
    const Ref<InputField> field = ui.Stack([&] {
                                      text = Caption();
                                      placeholder = Caption("Type here");
                                    })
                                      .Size(800, 120)
                                      .With<InputField>();
    field->SetParts(text, placeholder);
    return field;
  }
  void Send(InputEvent::Kind kind, std::string text) {
    Inputs.push_back({.Type = kind, .Text = std::move(text)});
    RunFrames();
  }
  void Type(std::string text) { Send(InputEvent::Kind::Text, std::move(text)); }
  void Key(std::string name) { Send(InputEvent::Kind::KeyDown, std::move(name)); }

  // Texts come in the order of Inspect, from front to back, so what was built last is listed
  // first.
  static std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Sighting& sighting : Inspect()) {
      if (!sighting.Text.empty()) texts.push_back(sighting.Text);
    }
    return texts;
  }
  // Takes the first sighting that matches. The result is also empty when that sighting is seen but
  // no touch can reach it, as the inspection test expects of "Covered".
  static std::optional<Vec2> PointOf(std::string_view textOrName) {
    for (const Sighting& sighting : Inspect()) {
      if (sighting.Text == textOrName || sighting.Subject->Name() == textOrName) return TouchPoint(sighting);
    }
    return std::nullopt;
  }
};

TEST_F(UiControls, AFieldAdmitsOnlyWhatItsTypeAndLimitAllow) {
  const struct {
    ContentType type;
    int limit;
    const char* typed;
    const char* kept;
  } cases[] = {
      {ContentType::Standard, 0,
       "a <b>\n\xFF"
       "1",
       "a <b>1"},
      {ContentType::Standard, 3, "ééééé", "ééé"},
      {ContentType::IntegerNumber, 0, "-1-2.x3", "-123"},
      {ContentType::Name, 0, " île  d’or <7>", "Île D'or "},
      {ContentType::Name, 0, "שלום ilha 日本 σ", "Ilha Σ"},
  };
  const Ref<InputField> field = Field();
  field->Focus();
  for (const auto& c : cases) {
    field->SetText("");
    field->SetContentType(c.type);
    field->SetCharacterLimit(c.limit);
    Type(c.typed);
    EXPECT_THAT(VisibleTexts(), ElementsAre(c.kept));
  }
}

TEST_F(UiControls, TypingReplacesTheTextAfterOneTapAndExtendsItAfterTwo) {
  const Ref<InputField> field = Field();
  field->SetText("Old");
  // The field has no focus yet, so this must change nothing.
  Type("unheard");
  Tap(CenterOf(field->GetRect()));
  Type("Né");
  Key("return");
  EXPECT_EQ(field->GetText(), "Né");
  EXPECT_FALSE(Screen.IsKeyboardUp);

  Tap(CenterOf(field->GetRect()));
  Tap(CenterOf(field->GetRect()));
  // After two taps the old text is kept, and backspace takes the whole é although it is two bytes
  // long.
  Key("backspace");
  EXPECT_EQ(field->GetText(), "N");
  Key("backspace");
  // One press more than there are letters: an empty field must bear it and show its placeholder.
  Key("backspace");
  EXPECT_THAT(VisibleTexts(), ElementsAre("Type here"));

  EXPECT_TRUE(Screen.IsKeyboardUp);
  // Destroying the field in the middle of an edit must lower the keyboard too.
  Destroy(field->GetObject());
  RunFrames();
  EXPECT_FALSE(Screen.IsKeyboardUp);
}

TEST_F(UiControls, AnEditEndsBeforeTheButtonThatEndedItClicks) {
  std::vector<std::string> heard;
  ui.Add<Button>().OnClick(*this, [&] { heard.push_back("click"); });
  const Ref<InputField> field = Field();
  field->EditEnded.Subscribe(*this, [&](const std::string& text) { heard.push_back(text); });
  field->Focus();
  Type("99");
  // The corner lies outside the field, on the button behind it. The edit has to report "99" first,
  // so that a click handler already finds the final text.
  Tap({10, 10});
  EXPECT_THAT(heard, ElementsAre("99", "click"));
}

TEST_F(UiControls, ADropdownOpensAtItsChoiceAndClosesOnANewOne) {
  const Ref<Label> caption = Caption();
  const Ref<Dropdown> dropdown = ui.Add<Dropdown>();
  dropdown->SetParts(caption);
  std::vector<std::string> options;
  for (int i = 0; i < 40; ++i) options.push_back("Item " + std::to_string(i));
  dropdown->SetOptions(options);
  // The index lies past the last option, 39, yet the list must open near its end with Item 37 in
  // reach.
  dropdown->SetValue(99);

  Tap({10, 10});
  ASSERT_TRUE(PointOf("Item 37"));
  Tap(*PointOf("Item 37"));
  EXPECT_EQ(dropdown->Value(), 37);
  // With the list closed, the caption is the one text left.
  EXPECT_THAT(VisibleTexts(), ElementsAre("Item 37"));
}

TEST_F(UiControls, ASwitchSlidesItsKnobAndTellsOnlyOfLoudChanges) {
  Ref<Rect> knob;
  // The knob has 300 - 100 = 200 units to travel around the middle of the screen at 540, so its
  // centre stands at 440 when off and 640 when on.
  const Ref<Switch> toggle = ui.Panel([&] { knob = ui.Panel().Size(100); }).Size(300, 100).With<Switch>();
  toggle->SetParts(knob);
  std::vector<bool> heard;
  toggle->Toggled.Subscribe(*this, [&](bool isOn) { heard.push_back(isOn); });
  toggle->SetOnSilently(true);
  RunFrames();
  // The silent change gets no time to slide: the knob must be there after RunFrames alone.
  EXPECT_EQ(CenterOf(knob).x, 640);

  Tap(CenterOf(knob));
  RunSeconds(0.5);
  EXPECT_EQ(CenterOf(knob).x, 440);
  EXPECT_THAT(heard, ElementsAre(false));
}

TEST_F(UiControls, InspectionTellsWhatIsSeenAndWhatATouchReaches) {
  const auto button = [&](const char* text) {
    return ui.Stack([&] { Caption(text); }).Height(200).With<Button>();
  };
  // This button has no text, so PointOf finds it by its name.
  ui.Shape(Colors::Black).Name("Backdrop").With<Button>();
  ui.Column([&] {
      button("Free");
      button("Disabled")->SetInteractable(false);
      button("Locked").Untouchable();
      button("Faded").With<CanvasGroup>()->SetAlpha(0);
      ui.Stack([&] {
        button("Covered");
        ui.Shape(Colors::Black);
      });
      ui.Scroll([&] {
          Caption("Plain").Height(200);
          Caption("Scrolled away");
        }).Height(100);
    })
      .AlignSelf(Align::Center)
      .Background(Colors::White);

  // "Covered" is listed although a shape is painted over it, while the fully faded text and the
  // one outside the scroll's window are not.
  EXPECT_THAT(VisibleTexts(), ElementsAre("Plain", "Covered", "Locked", "Disabled", "Free"));
  for (const char* reached : {"Free", "Plain", "Backdrop"}) EXPECT_TRUE(PointOf(reached)) << reached;
  for (const char* missed : {"Disabled", "Locked", "Covered"}) EXPECT_FALSE(PointOf(missed)) << missed;
}

}  // namespace
}  // namespace Engine::Ui
