#pragma once

#include <functional>
#include <optional>
#include <string>

#include "state/data/catalogue.h"

namespace Brinehold {

// Gives the text of a file named from assets/data, or nothing when there is none.
using DataSource = std::function<std::optional<std::string>(const std::string& fileName)>;

std::optional<std::string> ReadBundledData(const std::string& fileName);

// Checks everything that the game takes for granted about its data. Throws DataError at the first fault.
Catalogue LoadCatalogue(const DataSource& source);

}  // namespace Brinehold
