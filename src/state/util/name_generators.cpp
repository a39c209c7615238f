/*
 * Joins random picks from the catalogue's name lists into names for islands, pirate ships and
 * people. The number and order of the draws decide which names a given random sequence produces.
 */
#include "state/util/name_generators.h"

#include "state/data/catalogue.h"
#include "state/util/randomizer.h"

// Each draw has a statement of its own: the order of a sum's operands is not fixed, and replays need it.
namespace Brinehold {

using Randomizer::GetRandomElement;

std::string IslandNameGenerator::GenerateIslandName() {
  static constexpr const char* IslandSuffixes[] = {"Reef",  "Bay",   "Island", "Land",
                                                   "Atoll", "Islet", "Shores", "Rock"};
  const std::vector<std::string>& baseNames = Catalogue::Instance().Names.IslandNames;
  // Returns before the first draw, so an empty list uses up no random number.
  if (baseNames.empty()) return {};
  // The suffix is drawn first although it stands last in the name.
  const char* suffix = GetRandomElement(IslandSuffixes);
  return GetRandomElement(baseNames) + " " + suffix;
}

std::string PiratesShipGenerator::GeneratePirateShipName() {
  const NameLists& names = Catalogue::Instance().Names;
  const std::string first = GetRandomElement(names.PirateNames1);
  return "The " + first + " " + GetRandomElement(names.PirateNames2);
}

std::string PersonNameGenerator::GeneratePersonName() {
  // One style supplies both lists, so the given name and surname match.
  const NameLists::PersonStyle style = GetRandomElement(Catalogue::Instance().Names.PersonStyles);
  const std::string givenName = GetRandomElement(style.GivenNames);
  return givenName + " " + GetRandomElement(style.Surnames);
}

}  // namespace Brinehold
