/*
 * Sets short texts with the bundled fonts and checks where lines break, how high they stand, and
 * how text shrinks or is cut to fit. Set parses markup into a Paragraph, Arrange places its
 * letters in a box, and Read turns the result into a string to compare. Box widths are mostly
 * measured from other texts through WidthOf, so the tests don't depend on the exact widths of the
 * font's letters.
 */
#include "engine/text/paragraph.h"

#include <gtest/gtest.h>

#include "engine/text/utf8.h"
#include "support/test_world.h"

namespace Engine::Text {
namespace {

// A height that sets no limit, for tests in which only the width matters.
constexpr float Tall = 1000;

class ParagraphTest : public testing::Test, public TestWorld {
 protected:
  static Paragraph Set(std::string_view markup, const TextStyle& style = {}) {
    return {ParseMarkup(markup, {}), style, World::Get<FontLibrary>()};
  }
  static float WidthOf(std::string_view markup) { return Set(markup).NaturalWidth(); }

  // The letters without blanks, with "|" between lines and "@" for a picture.
  static std::string Read(const Arrangement& arrangement) {
    std::string text;
    for (size_t i = 0; i < arrangement.Letters.size(); ++i) {
      const PlacedLetter& placed = arrangement.Letters[i];
      // A new line is known by its pen height, so letters of one line must share the same y
      // exactly.
      if (i > 0 && placed.Pen.y != arrangement.Letters[i - 1].Pen.y) text += '|';
      AppendUtf8(text, placed.Letter ? placed.Letter->Code : U'@');
    }
    return text;
  }
};

TEST_F(ParagraphTest, PairsAreKerned) { EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f); }

TEST_F(ParagraphTest, LinesBreakBetweenWordsButNotInsideAPrice) {
  // The second text gives the width of the box. "sail to the ba" is one letter too narrow, so the
  // last word moves down whole. A word wider than the box is split, and even at width zero each
  // line takes one letter. A price, or a picture with its number, moves down as one piece.
  const struct {
    const char *text, *widthOf, *lines;
  } cases[] = {{"sail to the bay", "sail to the bay", "sailtothebay"},
               {"sail to the bay", "sail to the ba", "sailtothe|bay"},
               {"one\ntwo", "plenty of room", "one|two"},
               {"north-west", "north-we", "north-|west"},
               {"aaaaaaa", "aaa", "aaa|aaa|a"},
               {"ab", "", "a|b"},
               {"pay 12 500", "pay 12 5", "pay|12500"},
               {"pay <sprite name=\"x\"> 50", "pay <sprite name=\"x\"> 5", "pay|@50"}};
  for (const auto& c : cases) EXPECT_EQ(Read(Set(c.text).Arrange({WidthOf(c.widthOf), Tall})), c.lines);
}

TEST_F(ParagraphTest, HeightCountsEmptyLinesAndSmallerOnes) {
  // Even an empty text is one line high, which gives the unit for the sums below.
  const float line = Set("").HeightAt(Tall);
  EXPECT_GT(line, 0);
  EXPECT_FLOAT_EQ(Set("a\n\nb").HeightAt(Tall), 3 * line);
  EXPECT_FLOAT_EQ(Set("a\n<size=50%>b</size>").HeightAt(Tall), 1.5f * line);
  EXPECT_FLOAT_EQ(Set("a\nb\nc", {.MaxLines = 2}).HeightAt(Tall), 2 * line);
}

TEST_F(ParagraphTest, AlignmentIgnoresTheBlankAtWhichALineBroke) {
  const float width = WidthOf("aaa a");
  const Arrangement text = Set("aaa aaa", {.Align = Alignment::Right}).Arrange({width, Tall});
  EXPECT_NEAR(text.Letters[0].Pen.x, width - WidthOf("aaa"), 0.01f);
  // Blanks are not among the placed letters, so index 3 is the first letter of the second line.
  // Had the blank counted towards the first line, that line would start further left.
  EXPECT_NEAR(text.Letters[3].Pen.x, text.Letters[0].Pen.x, 0.01f);
}

TEST_F(ParagraphTest, TextShrinksFirstAndIsCutOnlyAtItsSmallest) {
  const Paragraph name = Set("Black Pearl", {.Size = 40, .MinSize = 30, .MaxLines = 1});
  const float width = name.NaturalWidth();
  EXPECT_EQ(name.Arrange({width, Tall}).FontSize, 40);

  const Arrangement shrunk = name.Arrange({0.85f * width, Tall});
  EXPECT_EQ(Read(shrunk), "BlackPearl");
  // Width grows with size, so 0.85 of the width asks for about 0.85 * 40 = 34.
  EXPECT_NEAR(shrunk.FontSize, 33, 1);

  // 0.6 * 40 = 24 lies below the smallest size of 30, so the text stays at 30 and loses its end to
  // the dots.
  const Arrangement cut = name.Arrange({0.6f * width, Tall});
  EXPECT_EQ(cut.FontSize, 30);
  ASSERT_TRUE(Read(cut).starts_with("Black") && Read(cut).ends_with("…")) << Read(cut);
  const PlacedLetter& dots = cut.Letters.back();
  // Advance is measured for size 1 and must be scaled before it is added to the pen.
  EXPECT_LE(dots.Pen.x + dots.Letter->Advance * dots.Size, 0.6f * width);
  // With no room at all the dots still remain.
  EXPECT_EQ(Read(name.Arrange({0, 0})), "…");
}

TEST_F(ParagraphTest, WrappedTextShrinksToItsHeight) {
  const Arrangement text =
      Set("one\ntwo\nthree", {.Size = 40, .MinSize = 20, .LineHeight = 1}).Arrange({Tall, 90});
  EXPECT_EQ(text.LineCount, 3);
  // Three lines in 90 leave 30 for each, and with a LineHeight of 1 that is also the largest size
  // that fits.
  EXPECT_NEAR(text.FontSize, 29, 1);
}

TEST_F(ParagraphTest, MissingLettersFallBackAndThenShowAMark) {
  // The zero-width space disappears without a mark, so the two marks stand for 東 and the broken
  // byte.
  EXPECT_EQ(Read(Set("Ωж東\u200B\xFF", {.Typeface = Face::Title}).Arrange({Tall, Tall})), "Ωж\uFFFD\uFFFD");

  const FontLibrary& fonts = World::Get<FontLibrary>();
  for (const char* name : {"Café d’Été", "Łódź", "Hà Nội", "Αθήνα", "Київ", ""})
    EXPECT_TRUE(fonts.CanSet(name)) << name;
  // One letter without a glyph, or one broken byte, is enough to refuse the whole name.
  for (const char* name : {"東京", "Bar שלום", "مقهى", "Caf\xE9"}) EXPECT_FALSE(fonts.CanSet(name)) << name;
}

TEST_F(ParagraphTest, ADamagedFontIsNamedAndTheNextOneServes) {
  // The font is cut to its first 100 bytes before this test asks for the title face.
  Bundle.Patches["fonts/title.font"] = Bundle.Read("fonts/title.font")->substr(0, 100);
  EXPECT_EQ(Read(Set("Ahoy", {.Typeface = Face::Title}).Arrange({Tall, Tall})), "Ahoy");
  EXPECT_TRUE(Logged.Take("fonts/title.font"));
}

}  // namespace
}  // namespace Engine::Text
