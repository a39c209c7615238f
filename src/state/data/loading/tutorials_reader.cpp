/*
 * Fills the catalogue's tutorial pages, each from a fixed key of the data file, with one id set
 * shared by all of them.
 */
#include "state/data/loading/readers.h"

namespace Brinehold::Readers {

void ReadTutorials(const DataNode& root, Catalogue& catalogue) {
  UniqueIds ids;
  const auto readPage = [&](std::string_view name) {
    const DataNode node = root[name];
    return TextTutorialObject{ids.Read(node["id"]), node["title"].Text(), node["description"].Text(),
                              node["picture"].Picture()};
  };
  // Designators must keep the order in which the members are declared; the pages are read in that
  // order too.
  catalogue.Tutorials = {
      .CarModeExploration = readPage("car_mode"),
      .WalkModeExploration = readPage("walk_mode"),
      .ClaimRewards = readPage("claim_rewards"),
      .Task = readPage("task"),
      .CompleteTutorial = readPage("complete"),
      .WalkModeHelp = readPage("walk_mode_help"),
      .CarModeHelp = readPage("car_mode_help"),
  };
}

}  // namespace Brinehold::Readers
