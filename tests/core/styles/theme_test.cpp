// The theme's life cycle and its pool maintenance.
#include "core/styles/theme.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "tests/core/styles/style_samples.h"
#include "tests/support/pool_types.h"

namespace {

using testing_support::FirstColors;
using testing_support::FirstFill;
using testing_support::PoolType;
using testing_support::SolidStyle;

using ThemeTest = testing_support::StartedLibrary;

// Reads the default flags in slot order, so one comparison shows both which styles are defaults
// and where they sit. An empty pool gives an empty vector.
std::vector<bool> Defaults(const CStylePool& pool) {
  std::vector<bool> flags;
  for (int32_t i = 0; i < pool.Length(); ++i) flags.push_back(pool.StyleAt(i)->IsDefault());
  return flags;
}

// Pools 1 (bar events), 2 (annotations) and 8 (backgrounds) with three styles each, the middle one the
// default and the first one locked.
void Fill(CTheme& theme) {
  for (int i = 0; i < 3; ++i) {
    // Each colour doubles as the style's identity: the event pool holds 0x10, 0x11 and 0x12 with
    // 0x11 the default, so a test can tell from the colours which styles moved or stayed. The last
    // two arguments are the locked flag and the default flag.
    theme.Pool(PoolType::kEvent).Add(SolidStyle<CGEventStyle>(0x10 + i, i == 0, i == 1));
    theme.Pool(PoolType::kAnnotation).Add(SolidStyle<CGAnnotationStyle>(0x20 + i, i == 0, i == 1));
    theme.Pool(PoolType::kBackground).Add(SolidStyle<CGBackgroundStyle>(0x80 + i, i == 0, i == 1));
  }
}

TEST_F(ThemeTest, ANewOrClearedThemeIsEmptyWithEveryColourUnset) {
  CTheme theme;
  EXPECT_EQ(theme.GetName(), L">> working theme ");
  EXPECT_EQ(theme.getType(), KcxTypes::KCX_CTheme);
  Fill(theme);
  // Gives one slot a real colour, so that finding kNoColor there later proves that Clear resets
  // the table.
  theme.ThemeColors()[3] = 0x123456;
  theme.Clear();
  for (int type = 0; type < CTheme::kPoolCount; ++type) EXPECT_EQ(theme.Pool(type).Length(), 0);
  for (int i = 0; i < CTheme::kColorCount; ++i) {
    EXPECT_EQ(theme.ThemeColors()[i], CTheme::kNoColor);
    EXPECT_EQ(theme.SavedColors()[i], CTheme::kNoColor);
  }
  EXPECT_EQ(theme.Images().Length(), 0);
}

TEST_F(ThemeTest, CopiesOwnTheirStylesAndKeepTheirIdentity) {
  CTheme theme;
  Fill(theme);
  theme.SetName(L"Blue");
  theme.ThemeColors()[0] = 0xFF;
  CTheme copy(theme);
  EXPECT_EQ(copy.GetName(), L"Blue");
  EXPECT_EQ(copy.ThemeColors()[0], 0xFFu);
  EXPECT_EQ(FirstColors(copy.Pool(PoolType::kBackground)), FirstColors(theme.Pool(PoolType::kBackground)));
  // Equal colours at different addresses: the copy holds style objects of its own, so clearing the
  // source below must not empty the copy's pool.
  EXPECT_NE(copy.Pool(PoolType::kBackground).StyleAt(0), theme.Pool(PoolType::kBackground).StyleAt(0));
  theme.Clear();
  EXPECT_EQ(copy.Pool(PoolType::kBackground).Length(), 3);
}

TEST_F(ThemeTest, LockingReachesEveryStyle) {
  CTheme theme;
  Fill(theme);
  // The samples start mixed, one locked and two not, so the first pass has to change two styles
  // and the second all three; leaving them untouched passes neither.
  for (bool lock : {true, false}) {
    theme.LockAllStyles(lock);
    for (int type : {1, 2, 8}) {
      for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(theme.Pool(type).StyleAt(i)->IsLocked(), lock);
    }
  }
}

TEST_F(ThemeTest, DefaultsMoveToTheLastSlot) {
  CTheme theme;
  Fill(theme);
  theme.Pool(PoolType::kLegend).Clear();  // an empty pool is left alone
  theme.MoveDefaultsToLastSlot();
  EXPECT_EQ(FirstColors(theme.Pool(PoolType::kEvent)), (std::vector<COLORREF>{0x10, 0x12, 0x11}));
  // The flag travels with its style: 0x11 goes from slot 1 to slot 2 and is still the one default.
  EXPECT_EQ(Defaults(theme.Pool(PoolType::kEvent)), (std::vector<bool>{false, false, true}));
}

TEST_F(ThemeTest, OnlyAnnotationAndPictureDefaultsSurviveTurningOff) {
  CTheme theme;
  Fill(theme);
  theme.Pool(PoolType::kImage).Add(SolidStyle<CGImageStyle>(0x30, false, true));
  theme.TurnOffNonApplicableDefaults();
  // No other style takes over as the default; the pool is left with none.
  EXPECT_EQ(Defaults(theme.Pool(PoolType::kEvent)), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(Defaults(theme.Pool(PoolType::kBackground)), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(Defaults(theme.Pool(PoolType::kAnnotation)), (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(theme.Pool(PoolType::kImage).StyleAt(0)->IsDefault());
}

TEST_F(ThemeTest, SimplifyKeepsEachPoolsDefaultOnly) {
  CTheme theme;
  Fill(theme);
  theme.Pool(PoolType::kFooter).Add(SolidStyle<CGFooterStyle>(0x70));
  theme.Pool(PoolType::kFooter).Add(SolidStyle<CGFooterStyle>(0x71));  // no flagged default: the last one stays
  theme.Simplify();
  // Neither its first slot nor its lock saves 0x10: where a style carries the default flag, that
  // one alone stays.
  EXPECT_EQ(FirstColors(theme.Pool(PoolType::kEvent)), (std::vector<COLORREF>{0x11}));
  EXPECT_EQ(FirstColors(theme.Pool(PoolType::kBackground)), (std::vector<COLORREF>{0x81}));
  EXPECT_EQ(FirstColors(theme.Pool(PoolType::kFooter)), (std::vector<COLORREF>{0x71}));
  EXPECT_EQ(theme.Pool(PoolType::kFlagEvent).Length(), 0);
}

TEST_F(ThemeTest, TypeToStyleMakesTheClassOfEachTypeCode) {
  for (unsigned type = 0; type < CTheme::kPoolCount; ++type) {
    SCOPED_TRACE(type);
    std::unique_ptr<CGBaseObjectStyle> style(CTheme::TypeToStyle(type));
    // Asserted, because the checks below dereference the pointer.
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->Type(), type);
    EXPECT_FALSE(style->IsLocked() || style->IsDefault());
  }
  // A code without a class gives null, not a fallback style. 0xFFFFFFFF is what -1 becomes as a
  // 32-bit unsigned code.
  EXPECT_EQ(CTheme::TypeToStyle(10), nullptr);
  EXPECT_EQ(CTheme::TypeToStyle(0xFFFFFFFF), nullptr);
}

}  // namespace
