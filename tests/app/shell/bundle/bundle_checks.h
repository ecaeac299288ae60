// Checks shared by the format bundle's load and merge tests: which items a bundle holds valid.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/shell/preferences_bundle.h"

namespace bundle_test {

using Ranges = std::vector<std::pair<int32_t, int32_t>>;

// Exactly the items of the ranges (first and last included) are valid.
inline testing::AssertionResult ValidExactly(const CPreferencesBundle& bundle, const Ranges& ranges) {
  std::string wrong;
  for (int32_t item = 0; item < bundle_items::kCount; ++item) {
    bool expected = false;
    for (const auto& [first, last] : ranges) expected = expected || (item >= first && item <= last);
    if (bundle.IsItemValid(item) != expected) wrong += " " + std::to_string(item);
  }
  if (wrong.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "items with the wrong flag:" << wrong;
}

// The switched-on pages, in number order.
inline std::vector<int> PagesOn(const CPreferencesBundle& bundle) {
  std::vector<int> pages;
  for (int page = 0; page < CPreferencesBundle::kLoadedFromChart; ++page)
    if (bundle.m_bPageSwitches[page]) pages.push_back(page);
  return pages;
}

}  // namespace bundle_test
