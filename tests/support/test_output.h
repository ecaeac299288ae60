// Test helper: where a test writes the files a person looks at afterwards (pictures, PDFs).
#pragma once

#include <cstdlib>
#include <string>

namespace testing_support {

// The path of name in the test output folder, created when missing.
inline std::string OutputPath(const std::string& name) {
  const char* dir = std::getenv("VZ_TEST_OUTPUT_DIR");
  std::string base = dir ? dir : VZ_TEST_OUTPUT_DIR;
  std::string mk = "mkdir -p '" + base + "'";
  if (std::system(mk.c_str()) != 0) return name;
  return base + "/" + name;
}

}  // namespace testing_support
