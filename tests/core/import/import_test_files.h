// Files for the import suites: a clean folder per test under the test output folder, reading and writing.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/text/encoding.h"

namespace import_test {

// A fresh, empty folder named after the running test.
inline std::filesystem::path TestFolder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::filesystem::path folder =
      std::filesystem::path(VZ_TEST_OUTPUT_DIR) / "import" / (std::string(info->test_suite_name()) + "." + info->name());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

inline std::wstring Wide(const std::filesystem::path& path) { return text::FromUtf8(path.string()); }

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::filesystem::path Fixture(const char* name) {
  return std::filesystem::path(VZ_FIXTURES_DIR) / "import" / name;
}

}  // namespace import_test
