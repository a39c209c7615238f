/*
 * Reads the fighters, models and maps of the land battles. A map is drawn as rows of text in which
 * two letters make a cell: the ground, then a cover or a place. The legend that explains the
 * letters is read before the maps, because ReadCell looks them up in it. The crew must be in the
 * catalogue already, since the number of seekers decides how many starting places a map needs.
 */
#include <algorithm>
#include <sstream>

#include <fmt/core.h>

#include "state/data/loading/readers.h"

namespace Brinehold::Readers {
namespace {

// Gives no cell, but takes up a column, so that the cells after it keep their position.
constexpr char OpenSea[] = "~~";

// These letters are closed to covers. ReadCell tries covers first, so a cover with the letter P
// would hide the player's places.
const std::map<char, CellType> PlaceLetters = {{'.', CellType::Walkable},
                                               {'P', CellType::PlayerUnit},
                                               {'E', CellType::EnemyUnit},
                                               {'F', CellType::Fortress},
                                               {'C', CellType::Chest}};

struct Legend {
  std::map<char, GroundPreset> Grounds;
  std::map<char, CoverPreset> Covers;
};

// No cost means that nobody can walk there, which differs from a cost of 0; that is refused.
std::optional<int> ReadCost(const DataNode& node) {
  const std::optional<DataNode> cost = node.Find("cost");
  return cost ? std::optional<int>{cost->Int(1)} : std::nullopt;
}

GroundPreset ReadGround(const DataNode& node) {
  GroundPreset ground{.Model = node["model"].Model(), .Height = node["height"].Float()};
  if (const auto lift = node.Find("lift")) ground.Lift = lift->Float();
  if (const auto keepsHeading = node.Find("keeps_heading")) ground.KeepsHeading = keepsHeading->Bool();
  ground.MovementCost = ReadCost(node);
  return ground;
}

CoverPreset ReadCover(const DataNode& node) {
  // ReadByLetter has checked by now that the letter is exactly one character.
  node["letter"].Require(!PlaceLetters.contains(node["letter"].Text().front()), "marks a place");
  return {node["models"].List(&DataNode::Model), node["scale"].Float(), ReadCost(node)};
}

template <class Preset>
std::map<char, Preset> ReadByLetter(const DataNode& list, Preset (*read)(const DataNode&)) {
  std::map<char, Preset> presets;
  for (const DataNode& node : list.Elements()) {
    const DataNode letter = node["letter"];
    letter.Require(letter.Text().size() == 1, "must be one character");
    // Letters are told apart by case, so "g" and "G" can be two grounds.
    letter.Require(presets.emplace(letter.Text().front(), read(node)).second, "is given twice");
  }
  return presets;
}

// Two letters: the ground, and then a cover or a place.
LandCellPreset ReadCell(const std::string& letters, const DataNode& row, const Legend& legend) {
  // The size is tested first, because the lookups after it index both letters.
  const bool isKnown = letters.size() == 2 && legend.Grounds.contains(letters[0]) &&
                       (legend.Covers.contains(letters[1]) || PlaceLetters.contains(letters[1]));
  row.Require(isKnown, fmt::format("\"{}\" is no kind of cell", letters));

  LandCellPreset cell{.Ground = legend.Grounds.at(letters[0])};
  std::optional<int> cost = cell.Ground.MovementCost;
  if (legend.Covers.contains(letters[1])) {
    cell.Cover = legend.Covers.at(letters[1]);
    // A cover's cost replaces the ground's, but cannot open blocked ground. Ground 1 with cover 3
    // costs 3; ground 1 with a cover without cost is blocked; ground without cost stays blocked
    // even under a cover of 2.
    if (cost) cost = cell.Cover->MovementCost;
  } else {
    cell.Type = PlaceLetters.at(letters[1]);
  }
  if (cost) {
    cell.MovementCost = *cost;
  } else {
    // On blocked ground "." turns into NoWalkable, while P, E, F or C is an error, as something
    // has to stand there.
    row.Require(cell.Type == CellType::Walkable, fmt::format("nobody can stand on \"{}\"", letters));
    cell.Type = CellType::NoWalkable;
  }
  return cell;
}

LandMapPreset ReadMap(const DataNode& node, const Legend& legend, int seekerCount) {
  LandMapPreset map{.Name = node["name"].Text()};
  const DataNode rows = node["rows"];
  int rowIndex = 0;
  for (const DataNode& row : rows.Elements()) {
    std::istringstream text{row.Text()};
    std::string letters;
    // Splits at any white space, so rows can be aligned freely. The column also advances on open
    // sea: "g. ~~ gP" gives cells in columns 0 and 2.
    for (int column = 0; text >> letters; ++column) {
      if (letters == OpenSea) continue;
      LandCellPreset& cell = map.Cells.emplace_back(ReadCell(letters, row, legend));
      cell.Column = column;
      cell.Row = rowIndex;
    }
    ++rowIndex;
  }

  const auto requirePlaces = [&](char letter, int least) {
    const auto isSuch = [&](const LandCellPreset& cell) { return cell.Type == PlaceLetters.at(letter); };
    rows.Require(std::count_if(map.Cells.begin(), map.Cells.end(), isSuch) >= least,
                 fmt::format("must mark at least {} with {}", least, letter));
  };
  requirePlaces('P', seekerCount);  // Nobody who was paid for may be left on the ship.
  // ReadEnemies admits up to MaxUnits units and does not count a boss among them, hence one place
  // more.
  requirePlaces('E', LandMissionEnemiesData::MaxUnits + 1);
  requirePlaces('F', 1);
  requirePlaces('C', 1);
  return map;
}

// Crew and pirates share an entry, and with it range and movement; only the field that holds the
// model differs.
FighterPreset ReadFighter(const DataNode& node, std::string_view modelField) {
  return {node[modelField].Model(), node["range"].Int(1), node["movement"].Int(1)};
}

std::map<CharacterClassType, FighterPreset> ReadSide(const DataNode& fighters, std::string_view modelField) {
  return fighters.FullMap<CharacterClassType>(
      [modelField](const DataNode& node) { return ReadFighter(node, modelField); },
      {CharacterClassType::Archer, CharacterClassType::Scout, CharacterClassType::Warrior});
}

}  // namespace

void ReadLandBattles(const DataNode& root, Catalogue& catalogue) {
  LandBattlePresets& battles = catalogue.LandBattles;
  battles.Crew = ReadSide(root["fighters"], "crew_model");
  // The same entries are read a second time, for the pirates' models.
  battles.Pirates = ReadSide(root["fighters"], "pirate_model");
  battles.Boss = ReadFighter(root["boss"], "model");
  battles.FortressModel = root["fortress_model"].Model();
  battles.ChestModel = root["chest_model"].Model();
  const Legend legend{ReadByLetter(root["grounds"], ReadGround), ReadByLetter(root["covers"], ReadCover)};
  // ReadCrew ensures at least one seeker. Before it has run the count would be 0, and maps without
  // a single P would pass.
  const auto seekerCount = static_cast<int>(
      std::count_if(catalogue.CrewMembers.begin(), catalogue.CrewMembers.end(),
                    [](const auto& member) { return member.crewMemeberType == CrewMemberType::Seeker; }));
  battles.Maps = root["maps"].List([&](const DataNode& node) { return ReadMap(node, legend, seekerCount); });
}

}  // namespace Brinehold::Readers
