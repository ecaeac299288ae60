// The picker state's default theme colours: only a full set of twelve replaces them.
#include <array>
#include <numeric>

#include <gtest/gtest.h>

#include "libs/huechooser/picker_state.h"

namespace {

TEST(PickerState, DefaultThemeColoursChangeOnlyForTwelveOrMore) {
  // Holds 1 to 20, so the row of 20 ending in 12 shows that only the first twelve are taken.
  std::array<COLORREF, 20> given{};
  std::iota(given.begin(), given.end(), COLORREF(1));
  const struct {
    int count;
    COLORREF first, last;
  } rows[] = {{11, 0, 0}, {0, 0, 0}, {-3, 0, 0}, {12, 1, 12}, {20, 1, 12}};
  for (const auto& row : rows) {
    // A fresh state for each row, so a refused count shows the initial zeros and not an earlier
    // row's colours.
    CHuechooserWrapper state;
    state.SetDefaultThemeColors(given.data(), row.count);
    EXPECT_EQ(state.m_defaultTheme[0], row.first) << row.count;
    EXPECT_EQ(state.m_defaultTheme[11], row.last) << row.count;
    EXPECT_EQ(state.m_themeCount, 0) << "the theme colours themselves are not touched";
  }
}

TEST(PickerState, ANullListKeepsNothingAndIsNeverRead) {
  CHuechooserWrapper state;
  const std::array<COLORREF, 3> three{7, 8, 9};
  state.SetCustomColors(three.data(), 3);
  // Three colours are stored first, so the 0 below shows that the null list replaced them.
  state.SetCustomColors(nullptr, 5);
  EXPECT_EQ(state.m_customCount, 0);
  EXPECT_EQ(state.GetCustomColors(nullptr), 0);
  // Twelve is a count that would be accepted, so only the null pointer can cause the refusal.
  state.SetDefaultThemeColors(nullptr, 12);
  EXPECT_EQ(state.m_defaultTheme[0], COLORREF(0));
}

}  // namespace
