/*
 * Builds the whole catalogue from the data files. The source turns a file name into text, each
 * JSON file is parsed and handed to its reader, and all readers fill the same catalogue in the
 * order of the table. A missing or malformed JSON file stops the loading with a DataError that
 * names it.
 */
#include "state/data/loading/catalogue_loader.h"

#include <algorithm>
#include <string_view>

#include "platform/device.h"
#include "state/data/loading/readers.h"

namespace Brinehold {
namespace {

struct FileReader {
  const char* FileName;
  void (*Read)(const DataNode& root, Catalogue& catalogue);
};

// Goods come first, because most other files name them.
constexpr FileReader FileReaders[] = {
    {"items.json", Readers::ReadItems},
    {"constants.json", Readers::ReadConstants},
    {"icons.json", Readers::ReadIcons},
    {"avatars.json", Readers::ReadAvatars},
    {"islands.json", Readers::ReadIslands},
    {"sounds.json", Readers::ReadSounds},
    {"activities.json", Readers::ReadActivities},
    {"ships.json", Readers::ReadShips},
    {"crew.json", Readers::ReadCrew},
    {"map_saga.json", Readers::ReadMapSaga},
    {"land_battles.json", Readers::ReadLandBattles},
    {"quests.json", Readers::ReadQuests},
    {"tutorials.json", Readers::ReadTutorials},
    {"products.json", Readers::ReadProducts},
    {"names/pirate_ships.json", Readers::ReadPirateNames},
    {"names/people.json", Readers::ReadPersonNames},
};

constexpr char IslandNamesFile[] = "names/island_names.txt";

JsonValue ParseFile(const DataSource& source, const std::string& fileName) {
  const std::optional<std::string> text = source(fileName);
  if (!text) throw DataError(fileName + ": is missing");
  try {
    return JsonValue::Parse(*text);
  } catch (const JsonError& error) {
    throw DataError(fileName + ": " + error.what());
  }
}

std::vector<std::string> NonEmptyLines(std::string_view text) {
  // Some editors put these three bytes at the start of UTF-8 text; left in, they would become part
  // of the first name.
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());

  std::vector<std::string> lines;
  for (size_t start = 0; start < text.size();) {
    // Without another line break the search gives npos, which min cuts to the end of the text. In
    // "a\r\n\r\nb" every break after the first ends an empty piece, which is skipped, so the lines
    // are "a" and "b" whatever the style of line endings.
    const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    if (end > start) lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::optional<std::string> ReadBundledData(const std::string& fileName) {
  return Engine::CurrentDevice().Bundle.Read("data/" + fileName);
}

Catalogue LoadCatalogue(const DataSource& source) {
  Catalogue catalogue;
  for (const FileReader& reader : FileReaders) {
    const JsonValue json = ParseFile(source, reader.FileName);
    // Every file gets the same AssetReferences, so the references of all files end up together.
    DataFile file{reader.FileName, catalogue.AssetReferences};
    const DataNode root(file, json);
    reader.Read(root, catalogue);
    // Has to follow the reader, since only then is it known which fields nobody asked for, such as
    // a misspelt one.
    root.RequireAllFieldsRead();
  }
  // Unlike the JSON files, this one may be missing, which leaves the list of names empty.
  catalogue.Names.IslandNames = NonEmptyLines(source(IslandNamesFile).value_or(""));
  return catalogue;
}

}  // namespace Brinehold
