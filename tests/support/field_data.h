#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace Brinehold {

// For tests on recordings of real servers and receivers, which are not ours to keep in the repository.
class FieldDataTest : public testing::Test {
 protected:
  void SetUp() override {
    const char* folder = std::getenv("BRINEHOLD_FIELD_DATA");
    if (!folder) GTEST_SKIP() << "BRINEHOLD_FIELD_DATA is not set";
    Recordings = folder;
  }

  std::filesystem::path Recordings;
};

}  // namespace Brinehold
