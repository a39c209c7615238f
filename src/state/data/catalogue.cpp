/*
 * Gives out the game's catalogue, or the one that a ScopedCatalogue has put in its place.
 */
#include "state/data/catalogue.h"

#include <utility>

#include "state/data/loading/catalogue_loader.h"

namespace Brinehold {
namespace {

const Catalogue* standIn = nullptr;

}  // namespace

const Catalogue& Catalogue::Instance() {
  if (standIn) return *standIn;
  // Loaded once; if loading throws, the static stays unset and the next call tries again.
  static const Catalogue bundled = LoadCatalogue(ReadBundledData);
  return bundled;
}

ScopedCatalogue::ScopedCatalogue(const Catalogue& catalogue)
    : _previous(std::exchange(standIn, &catalogue)) {}

// Puts back what was there before, so nested scopes have to end in reverse order.
ScopedCatalogue::~ScopedCatalogue() { standIn = _previous; }

}  // namespace Brinehold
