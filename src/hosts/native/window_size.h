/*
 * Parses a window size and accepts it only with both sides from 64 to 8192.
 */
#pragma once

#include <cstdio>
#include <string>

#include "hosts/common/host_error.h"

namespace Brinehold {

struct WindowSize {
  // Reads "540x1170". Throws HostError for anything else.
  static WindowSize Parse(const std::string& text) {
    constexpr int Smallest = 64, Largest = 8192;
    WindowSize size;
    char rest = 0;
    // The %c catches leftovers: "540x1170" converts two values, but "540x1170a" three and is
    // refused. Five characters at most keep a side from overflowing.
    const bool isPair = std::sscanf(text.c_str(), "%5dx%5d%c", &size.Width, &size.Height, &rest) == 2;
    const auto fits = [](int side) { return side >= Smallest && side <= Largest; };
    if (!isPair || !fits(size.Width) || !fits(size.Height)) {
      throw HostError("--size: \"" + text + "\" is not a size such as 540x1170");
    }
    return size;
  }

  int Width = 0, Height = 0;
};

}  // namespace Brinehold
