#include "state/data/loading/readers.h"
#include "state/util/text_extensions.h"

namespace Brinehold::Readers {
namespace {

// A survivor's name is saved as a quest target's id and must come back from it as it was.
std::string ReadPersonName(const DataNode& node) {
  const std::string& name = node.Text();
  node.Require(TextExtensions::ToName(TextExtensions::ToId(name)) == name,
               "must have a capital at the start of each word and nowhere else");
  return name;
}

}  // namespace

void ReadPirateNames(const DataNode& root, Catalogue& catalogue) {
  catalogue.Names.PirateNames1 = root["first"].List(&DataNode::TextOrEmpty);
  catalogue.Names.PirateNames2 = root["second"].List(&DataNode::Text);
}

void ReadPersonNames(const DataNode& root, Catalogue& catalogue) {
  UniqueIds styles;
  catalogue.Names.PersonStyles = root.List([&](const DataNode& node) {
    return NameLists::PersonStyle{styles.Read(node["style"]), node["given_names"].List(ReadPersonName),
                                  node["surnames"].List(ReadPersonName)};
  });
}

}  // namespace Brinehold::Readers
