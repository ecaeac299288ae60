// Helpers of the history library's suite: a clean folder per test and whole files as bytes.
#pragma once

#include <filesystem>
#include <string>

#include "tests/support/test_files.h"

namespace yarnlog_test {

using testing_support::ReadBytes;
using testing_support::Wide;
using testing_support::WriteBytes;

inline std::filesystem::path TestFolder() { return testing_support::TestFolder("yarnlog"); }

// Bytes from hex pairs; blanks between them are ignored.
inline std::string Hex(const char* hex) {
  std::string out;
  for (const char* p = hex; *p;) {
    if (*p == ' ' || *p == '\n') {
      ++p;
      continue;
    }
    out.push_back(static_cast<char>(std::stoi(std::string(p, 2), nullptr, 16)));
    p += 2;
  }
  return out;
}

}  // namespace yarnlog_test
