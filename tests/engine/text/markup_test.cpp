/*
 * Follows text from raw bytes to styled runs: decoding UTF-8, joining accents to letters, then
 * reading tags. Input that is broken or merely looks like a tag must come through as visible text,
 * and nothing here may throw. The tag tests compare PlainText with what a reader would see, and
 * look into ParseMarkup's runs where style or pictures matter.
 */
#include "engine/text/markup.h"

#include <gtest/gtest.h>

#include "engine/text/composition.h"
#include "engine/text/utf8.h"

namespace Engine::Text {
namespace {

TEST(Utf8, EachBrokenByteBecomesOneReplacementMark) {
  const struct {
    std::string_view bytes;
    std::u32string_view codes;
  } cases[] = {{"aé€😀", U"aé€😀"},
               {"a\x80z", U"a\uFFFDz"},
               {"\xE2\x82", U"\uFFFD\uFFFD"},                       // Cut short.
               {"\xC3<", U"\uFFFD<"},                               // The next letter survives.
               {"\xC0\xBC", U"\uFFFD\uFFFD"},                       // An overlong "<".
               {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},             // A surrogate.
               {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}};  // Beyond the last code.
  // A lead byte without its continuation costs one mark, and decoding resumes at the very next
  // byte. So in "\xC3<" the bracket is still there to open a tag.
  for (const auto& c : cases) EXPECT_TRUE(DecodeUtf8(c.bytes) == c.codes) << c.bytes;
}

TEST(Utf8, AccentsJoinTheirLettersInAnyOrderUnlessAnotherAccentStandsBetween) {
  const struct {
    std::string_view written, composed;
  } cases[] = {{"Cafe\u0301", "Café"},
               {"Ha\u0300 No\u0323\u0302i", "Hà Nội"},  // Two accents on one letter, below first.
               {"no\u0302\u0323i", "nội"},              // The same, written the other way round.
               {"A\u0301\u0301", "Á\u0301"},            // The second acute has no letter of its own.
               {"\u0301e", "\u0301e"},                  // Nor has one at the start.
               {"e\u0331\u0301", "e\u0331\u0301"},      // A mark that no font has stays between them.
               {"Αθη\u0301να Киі\u0308в", "Αθήνα Київ"},
               {"Łódź", "Łódź"}};
  for (const auto& c : cases) EXPECT_EQ(ComposeLetters(c.written), c.composed) << c.written;
}

TEST(Markup, PlainTextDropsWellFormedTags) {
  EXPECT_EQ(PlainText("Ærø <b><color=green>x3</color></b><br><sprite name=\"Gold\"> 5€<sprite=0>😀"),
            "Ærø x3\n 5€😀");
  // Tags that close in the wrong order still count as well formed, so both pairs vanish.
  EXPECT_EQ(PlainText("<b>crossed <i>tags</b> close</i>"), "crossed tags close");
  EXPECT_EQ(PlainText("1 < 2 <b>so</b>"), "1 < 2 so");
}

TEST(Markup, WhatIsNotAProperTagStaysText) {
  // Each text must come back unchanged. Besides unclosed and unknown tags, the list holds values
  // out of range: five colour digits, an empty colour, a size of zero, a negative sprite index and
  // a percentage too large for 32 bits.
  for (const char* text : {"<b>never closed", "closes nothing</b>", "<color=red", "a<b", "<>", "<", "</>",
                           "<blink>x</blink>", "<color=#12345>x</color>", "<color=>x</color>",
                           "<size=0%>x</size>", "<sprite=-1>", "<size=99999999999%>x</size>"}) {
    EXPECT_EQ(PlainText(text), text);
  }
}

TEST(Markup, EscapedTextCannotReachTheTagsAroundIt) {
  // "Bar <" ends in a bracket that could swallow the closing tag after it, and the last name tries
  // to bring in a colour of its own.
  for (const std::string name : {"</b>Inn<b>", "<lt>", "<sprite=0>", "Bar <", "> <color=red>x</color>"}) {
    const std::string markup = "<b>" + Escape(name) + "</b>";
    EXPECT_EQ(PlainText(markup), name);
    // Equal plain text is not enough: each run must also keep the outer bold and gain no tint.
    for (const auto& run : ParseMarkup(markup, {})) EXPECT_TRUE(run.Look.Bold && !run.Look.Tint) << name;
  }
}

TEST(Markup, InnerTagsWinAndOuterOnesReturn) {
  const StyleSheet sheet{.Styles = {{"Loud", {.Bold = true, .Uppercase = true}}},
                         .Sprites = {{"Gold", Sprite{"currency/gold"}}}};
  // Yields six runs: a, b, c and three pictures. The sheet has one sprite, so index 0 finds Gold
  // while index 1 finds nothing and leaves no run.
  const auto runs = ParseMarkup(
      "<color=#FF000080>a<color=green><style=Loud><size=75%>b</size></style></color>c</color>"
      "<sprite=0><sprite=1><sprite name=\"Gold\"><sprite name=\"icons/map\">",
      sheet);

  ASSERT_EQ(runs.size(), 6u);
  // The last two digits are the alpha: hexadecimal 80 is 128 of 255.
  EXPECT_EQ(runs[0].Look.Tint, Colors::Red.WithAlpha(128 / 255.0f));
  EXPECT_EQ(runs[1].Look.Tint, Colors::Green);
  EXPECT_TRUE(runs[1].Look.Bold && runs[1].Look.Uppercase);
  EXPECT_EQ(runs[1].Look.Scale, 0.75f);
  EXPECT_EQ(runs[2].Look.Tint, runs[0].Look.Tint);
  EXPECT_FALSE(runs[2].Look.Bold);
  EXPECT_EQ(runs[3].Picture.Address(), "currency/gold");
  EXPECT_EQ(runs[4].Picture.Address(), "currency/gold");
  // A name that the sheet lacks is itself taken as the picture's address.
  EXPECT_EQ(runs[5].Picture.Address(), "icons/map");
}

}  // namespace
}  // namespace Engine::Text
