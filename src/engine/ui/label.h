#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/paragraph.h"
#include "engine/ui/graphic.h"

namespace Engine::Ui {

// Shows text. Its colour is that of the letters which markup has not coloured.
class Label final : public Graphic {
 public:
  explicit Label(const Text::TextStyle& style = {}, std::string_view markup = {});

  // The text as it was set, with its tags.
  const std::string& GetText() const { return _text; }
  // Takes markup (see engine/text/markup.h).
  void SetText(std::string_view markup) { Assign(markup, false); }
  // For text from outside the game: nothing in it is taken for a tag.
  void SetLiteralText(std::string_view text) { Assign(text, true); }

  const Text::TextStyle& Style() const { return _style; }
  // Also sets the colour.
  void SetStyle(const Text::TextStyle& style);
  void SetAlignment(Text::Alignment alignment);
  void SetFontSize(float size);
  void SetOutlineColor(Color color) { _style.OutlineColor = color; }
  void SetMaxLines(int lines);

  // How the text lies in a box of that size.
  const Text::Arrangement& ArrangedIn(Vec2 room);

  // A letter as it was last painted, for measuring how well it stands out.
  struct LetterLook {
    Box Area;  // In the label's own units.
    Color Fill;
    std::optional<Color> Outline;
  };
  // Of the last painting; pictures in the text are left out.
  std::vector<LetterLook> LetterLooks() const;

  float PreferredWidth() override;
  float PreferredHeight(float width) override;
  std::string VisibleText() const override;
  void Paint(Painter& painter, const Box& box) override;

 private:
  enum class Pass { Shadow, Outline, Fill };

  void Assign(std::string_view text, bool isLiteral);
  void Invalidate();
  const Text::Paragraph& Shaped();
  void PaintPass(Painter& painter, Vec2 topLeft, Pass pass);
  Color FillOf(const Text::Run& run) const;
  // The outline or shadow that a letter of this colour gets, if any.
  std::optional<Color> OutlineFor(Color fill) const;

  std::string _text;
  bool _isLiteral = false;
  Text::TextStyle _style;

  // Each is worked out when it is first needed.
  std::optional<Text::Paragraph> _paragraph;
  std::optional<Text::Arrangement> _arrangement;
  Vec2 _arrangedRoom{0};
  Vec2 _paintedTopLeft{0};
};

}  // namespace Engine::Ui
