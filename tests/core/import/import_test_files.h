// Files for the import suites: a clean folder per test under the test output folder, reading and writing.
#pragma once

#include <filesystem>

#include "tests/support/test_files.h"

namespace import_test {

using testing_support::ReadBytes;
using testing_support::Wide;
using testing_support::WriteBytes;

inline std::filesystem::path TestFolder() { return testing_support::TestFolder("import"); }

inline std::filesystem::path Fixture(const char* name) {
  return std::filesystem::path(VZ_FIXTURES_DIR) / "import" / name;
}

}  // namespace import_test
