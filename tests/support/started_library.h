// Test helpers for suites that need the started library: a fixture holding one StartUp for each test,
// and a quick way to make a fill.
#pragma once

#include <gtest/gtest.h>

#include "core/docio/library_entry.h"
#include "core/styles/fill_style.h"

namespace testing_support {

// The pools exist for the test's duration; the library is started by no one else in the process.
class StartedLibrary : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(StartUp(nullptr), 1); }
  void TearDown() override { ShutDown(); }
};

inline CFillStyle Fill(int32_t kind, COLORREF first, COLORREF second = CFillStyle::kNoColor) {
  CFillStyle fill;
  fill.m_nKind = kind;
  fill.m_Color1 = first;
  fill.m_Color2 = second;
  return fill;
}

}  // namespace testing_support
