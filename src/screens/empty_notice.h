#pragma once

#include <string>
#include <string_view>

namespace Brinehold {

// Markup for an empty list: one of the large pictures over a few words.
std::string EmptyNotice(std::string_view pictureAddress, std::string_view message);

}  // namespace Brinehold
