#pragma once

#include <fmt/core.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <cstdlib>
#include <functional>

namespace Brinehold {

// The body of a main(): reads the options, runs the program, and turns whatever goes wrong into a message
// and a failing exit status.
inline int RunProgram(CLI::App& commandLine, int argc, char** argv, const std::function<void()>& run) {
  try {
    commandLine.parse(argc, argv);
    run();
    return EXIT_SUCCESS;
  } catch (const CLI::Success& help) {
    return commandLine.exit(help);
  } catch (const std::exception& failure) {
    std::fflush(stdout);
    fmt::print(stderr, "{}: {}\n", commandLine.get_name(), failure.what());
    return EXIT_FAILURE;
  }
}

}  // namespace Brinehold
