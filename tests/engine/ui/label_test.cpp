/*
 * Checks that a label measures the text it shows and that its neighbours follow when it changes.
 * Both tests read sizes straight after setting a text, so layout must be brought up to date on
 * demand.
 */
#include "engine/ui/label.h"

#include "support/ui_world.h"

namespace Engine::Ui {
namespace {

using LabelTest = UiWorld;

TEST_F(LabelTest, LiteralTextShowsItsTags) {
  // Centred, so that it takes the width of its own text and not its parent's.
  Label& label = *ui.Add<Label>().AlignSelf(Align::Center);
  label.SetText("<i>Inn</i>");
  const float asMarkup = label.GetRect().Size().x;
  EXPECT_EQ(label.VisibleText(), "Inn");

  label.SetLiteralText("<i>Inn</i>");
  EXPECT_EQ(label.VisibleText(), "<i>Inn</i>");
  // Ten letters are shown in place of three.
  EXPECT_GT(label.GetRect().Size().x, 2 * asMarkup);
}

TEST_F(LabelTest, NewTextWrapsAndPushesItsNeighbourDown) {
  Ref<Label> label;
  Ref<Rect> below;
  ui.Column([&] {
      label = ui.Add<Label>(Text::TextStyle{.Size = 40, .LineHeight = 1}, "Ahoy");
      below = ui.Panel().Height(10);
    }).Width(200);
  const float before = CenterOf(below).y;
  EXPECT_EQ(label->ArrangedIn(label->GetRect().Size()).LineCount, 1);

  label->SetText("Ahoy there, landlubber");
  const int lines = label->ArrangedIn(label->GetRect().Size()).LineCount;
  EXPECT_GT(lines, 1);
  // At size 40 and LineHeight 1, each further line lowers the neighbour by 40.
  EXPECT_FLOAT_EQ(before - CenterOf(below).y, 40.0f * (lines - 1));
}

}  // namespace
}  // namespace Engine::Ui
