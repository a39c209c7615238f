/*
 * Turns a script into one flat list of ready steps, then runs them against a driver. All lines are
 * read first, with included files spliced in where they are named, so a misspelt command fails
 * before anything is played. Playing adds the line, the reason and the screen to whatever goes
 * wrong.
 */
#include "hosts/headless/drive/script.h"

#include <fstream>
#include <sstream>

#include "hosts/targets/failure.h"
#include "hosts/targets/sight.h"

namespace Brinehold::Drive {

Script::Script(std::string_view text, std::string name, const Commands& commands) {
  ReadLines(text, name, commands);
}

void Script::ReadLines(std::string_view text, const std::string& source, const Commands& commands) {
  std::istringstream stream{std::string{text}};
  for (Line line{.Source = source, .Number = 1}; std::getline(stream, line.Text); ++line.Number) {
    try {
      Read(line, commands);
    } catch (const Failure& failure) {
      // An error in an included file passes here once per level, so the message leads from the
      // outermost include down to the faulty line.
      throw Failure(Blame(line, failure.what()));
    }
  }
}

void Script::Play(Driver& driver) const {
  // An error is logged before the line that expects it is reached.
  for (const std::string& text : _expectedLogTexts) driver.AllowError(text);

  for (size_t i = 0; i < _lines.size(); ++i) {
    try {
      _lines[i].Run(driver);
    } catch (const std::exception& failure) {
      const std::string screen = driver.IsRunning() ? "\n" + Sight::DescribeScreen() : "";
      throw Failure(Blame(_lines[i], failure.what()) + screen);
    }
    // After the game has ended, play goes on only towards a later restart. With the last restart
    // at index 3 the count is 4: an end at index 1 plays on, one at index 4 stops.
    if (driver.HasEnded() && i >= _linesToLastRestart) return;
  }
}

void Script::Read(Line line, const Commands& commands) {
  Arguments arguments{line.Text};
  if (arguments.IsEmpty()) return;
  const std::string name = arguments.TakeWord("a command");
  if (name == "include") {
    const std::string file = arguments.TakeWord("a script's file");
    arguments.RequireEnd();
    Include(std::filesystem::path{line.Source}.parent_path() / file, commands);
    return;
  }
  const auto command = commands.find(name);
  if (command == commands.end()) Fail("there is no command \"{}\"", name);

  // Reads from a copy, as the command's own reader still needs the same words.
  if (name == "expect-log") _expectedLogTexts.push_back(Arguments{arguments}.TakeText());
  if (name == "restart") _linesToLastRestart = _lines.size() + 1;
  line.Run = command->second.Read(arguments);
  arguments.RequireEnd();
  _lines.push_back(std::move(line));
}

void Script::Include(const std::filesystem::path& path, const Commands& commands) {
  constexpr int DeepestInclude = 8;
  std::ifstream file{path};
  if (!file || std::filesystem::is_directory(path)) Fail("cannot read {}", path.string());
  // Eight levels pass and the ninth fails, which stops a file that includes itself.
  if (++_includeDepth > DeepestInclude) Fail("the scripts include each other");
  ReadLines(std::string(std::istreambuf_iterator{file}, {}), path.string(), commands);
  --_includeDepth;
}

std::string Script::Blame(const Line& line, std::string_view reason) {
  return fmt::format("{}:{}: {}: {}", line.Source, line.Number, line.Text, reason);
}

}  // namespace Brinehold::Drive
