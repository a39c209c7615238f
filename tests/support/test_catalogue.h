#pragma once

#include <optional>
#include <string>

#include "state/data/loading/catalogue_loader.h"
#include "support/test_world.h"

namespace Brinehold {

inline std::optional<std::string> ReadBakedData(const std::string& fileName) {
  return Engine::PatchedBundle().Read("data/" + fileName);
}

// A private copy of the game's data, in use while it lives. A test sets the numbers that it counts on, so
// that a new balance does not break it. Declare it before the world, which keeps pointers into it.
class TestCatalogue : public Catalogue {
 public:
  TestCatalogue() : Catalogue(LoadCatalogue(ReadBakedData)) {}

 private:
  ScopedCatalogue _inUse{*this};
};

}  // namespace Brinehold
