#pragma once

#include <string>

namespace Brinehold {

// A place where the data names a baked asset.
struct AssetReference {
  enum class Kind { Picture, Model, Sound };

  Kind AssetKind = Kind::Picture;
  std::string Address;
  std::string NamedAt;  // The file and the field.
};

}  // namespace Brinehold
