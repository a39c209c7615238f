#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hosts/targets/target.h"

namespace Brinehold::Drive {

// The words of one script line, taken from left to right. Whatever does not fit throws Failure.
class Arguments {
 public:
  // Splits at blanks. Double quotes keep a text together, with \" \\ and \n inside; # starts a comment.
  explicit Arguments(std::string_view line);

  bool IsEmpty() const { return _next == _words.size(); }
  bool NextIsText() const { return !IsEmpty() && _words[_next].IsQuoted; }

  // `what` names the argument when it is missing or wrong.
  std::string TakeWord(std::string_view what);
  double TakeNumber(std::string_view what);
  std::string TakeText();
  double TakeDuration();
  bool TakeSwitch();
  Target TakeTarget();
  void TakeKeyword(std::string_view keyword);
  void RequireEnd() const;

 private:
  struct Word {
    std::string Text;
    bool IsQuoted = false;
  };

  std::vector<Word> _words;
  size_t _next = 0;
};

}  // namespace Brinehold::Drive
