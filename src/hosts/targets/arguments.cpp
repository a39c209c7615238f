/*
 * Splits a line into words and hands them out in order through the Take methods, which check what
 * they take and move _next on. The constructor cuts the whole line first, so an unclosed quote
 * fails before any word is taken. Each word remembers whether it was quoted, which tells a text
 * from a name or a keyword. Callers finish with RequireEnd to refuse leftovers. The code relies on
 * Fail not returning.
 */
#include "hosts/targets/arguments.h"

#include "hosts/common/parsing.h"
#include "hosts/targets/failure.h"

namespace Brinehold::Drive {
namespace {

constexpr std::string_view Blanks = " \t\r";

// Takes a quoted text off the front of `rest`.
std::string CutQuoted(std::string_view& rest) {
  std::string text;
  // Starts past the opening quote, which the callers have already seen.
  for (size_t i = 1; i < rest.size(); ++i) {
    if (rest[i] == '"') {
      rest.remove_prefix(i + 1);
      return text;
    }
    const bool isEscape = rest[i] == '\\' && i + 1 < rest.size();
    // An escaped n becomes a line break and any other escaped character stands for itself, so \"
    // does not end the text.
    if (isEscape) ++i;
    text += isEscape && rest[i] == 'n' ? '\n' : rest[i];
  }
  Fail("a quote is not closed");
}

// Takes a word off the front of `rest`. A name with blanks in it is written @"Main Camera".
std::string CutPlain(std::string_view& rest) {
  if (rest.starts_with("@\"")) {
    // Only the @ goes, as CutQuoted expects the quote in front. The word becomes @Main Camera,
    // like an unquoted name.
    rest.remove_prefix(1);
    return "@" + CutQuoted(rest);
  }
  std::string word(rest.substr(0, rest.find_first_of(Blanks)));
  rest.remove_prefix(word.size());
  return word;
}

}  // namespace

Arguments::Arguments(std::string_view line) {
  for (;;) {
    const size_t start = line.find_first_not_of(Blanks);
    // A # opens a comment only where a word would begin: a#b stays one word.
    if (start == std::string_view::npos || line[start] == '#') return;
    line.remove_prefix(start);
    // Noted before the cut, which moves the line past the quote.
    const bool isQuoted = line.front() == '"';
    _words.push_back({isQuoted ? CutQuoted(line) : CutPlain(line), isQuoted});
  }
}

std::string Arguments::TakeWord(std::string_view what) {
  if (IsEmpty()) Fail("{} is missing", what);
  return _words[_next++].Text;
}

double Arguments::TakeNumber(std::string_view what) {
  const std::string word = TakeWord(what);
  const auto number = ParseNumber(word);
  if (!number) Fail("expected {}, found \"{}\"", what, word);
  return *number;
}

std::string Arguments::TakeText() {
  if (!NextIsText()) Fail("expected a text in double quotes");
  return _words[_next++].Text;
}

double Arguments::TakeDuration() {
  const double seconds = TakeNumber("a number of seconds");
  if (seconds < 0) Fail("a duration cannot be negative");
  return seconds;
}

bool Arguments::TakeSwitch() {
  const std::string word = TakeWord("on or off");
  if (word != "on" && word != "off") Fail("expected on or off, found \"{}\"", word);
  return word == "on";
}

Target Arguments::TakeTarget() {
  // A quoted "@Name" is a text to look for, not a name.
  const bool isName = !IsEmpty() && !NextIsText() && _words[_next].Text.starts_with('@');
  if (!isName && !NextIsText()) {
    // X and Y are taken in separate statements because the order in which call arguments are
    // evaluated is not fixed.
    const auto x = static_cast<float>(TakeNumber("a target (\"text\", @Name or X Y)"));
    const auto y = static_cast<float>(TakeNumber("the target's Y"));
    return Target::At(x, y);
  }

  Target target = isName ? Target::Named(_words[_next++].Text.substr(1)) : Target::WithText(TakeText());
  // A lone @ has nothing left after its cut, just like "".
  if (target.Text.empty()) Fail("a target cannot be empty");
  // Only an unquoted beside is the keyword; a quoted one is left for the next argument.
  if (!IsEmpty() && !NextIsText() && _words[_next].Text == "beside") {
    ++_next;
    target.Beside = TakeText();
  }
  return target;
}

void Arguments::TakeKeyword(std::string_view keyword) {
  const std::string word = TakeWord(fmt::format("\"{}\"", keyword));
  if (word != keyword) Fail("expected \"{}\", found \"{}\"", keyword, word);
}

void Arguments::RequireEnd() const {
  if (!IsEmpty()) Fail("\"{}\" is one word too many", _words[_next].Text);
}

}  // namespace Brinehold::Drive
