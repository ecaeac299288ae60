// Chart style defaults: a new record, Clear, and what the record needs to count as valid.
#include "core/engine/kcx_options.h"

#include <gtest/gtest.h>

#include "tests/core/engine/kcx_options_sample.h"
#include "tests/support/started_library.h"

namespace {

using kcx_options_test::FillSample;

// Checks the record on its own, without a file or journal. ExpectCleared states what a new record
// and a cleared one have in common, and the first test adds where they differ: Clear leaves some
// plain members alone. The second test releases pooled members from a full record to find which
// ones IsValid asks for. The sample needs the pools, hence the started library.
class KcxOptionsRecord : public testing_support::StartedLibrary {};

// The grid, border and option flags and the years are left out here, as Clear keeps them.
void ExpectCleared(const CKcxOptions& o) {
  for (const CFontID* font : {&o.m_HeaderFont, &o.m_FooterFont, &o.m_BodyFont, &o.m_TicFont}) EXPECT_FALSE(font->IsValid());
  for (const CColorID* colour : {&o.m_HeaderFontColor, &o.m_FooterFontColor, &o.m_BodyFontColor, &o.m_EventBorderColor,
                                 &o.m_EventFillColor, &o.m_ChartBackgroundColor, &o.m_TicFontColor, &o.m_IconBorderColor}) {
    EXPECT_FALSE(colour->IsValid());
  }
  EXPECT_FALSE(o.m_EventBoxType.IsValid() || o.m_IconBoxType.IsValid() || o.m_EventPen.IsValid() ||
               o.m_IconPen.IsValid() || o.m_EventCaptionType.IsValid() || o.m_HeaderBackgroundFill.IsValid());
  EXPECT_TRUE(o.m_HeaderText.IsEmpty() && o.m_FooterText.IsEmpty());
  EXPECT_FALSE(o.m_bDateRangeFlag1 || o.m_bDateRangeFlag2 || o.m_bNeedsRewrite);
  EXPECT_TRUE(o.m_RangeStart.IsEmpty() && o.m_RangeEnd.IsEmpty());
  EXPECT_EQ(o.m_nDateRangeValue1, 0);
  EXPECT_EQ(o.m_nDateRangeValue2, 0);
  // The OR is zero only if all three colours are zero.
  EXPECT_EQ(o.m_ChartBarFontColor | o.m_ChartBarFillColor | o.m_ChartBarLineColor, 0u);
  // The cleared option value is 2, not 0.
  EXPECT_EQ(o.m_nOptionValue, 2);
  EXPECT_FALSE(o.IsValid());
}

TEST_F(KcxOptionsRecord, ANewRecordIsClearedAndClearKeepsTheGridBordersOptionFlagAndYears) {
  CKcxOptions fresh;
  ExpectCleared(fresh);
  EXPECT_FALSE(fresh.m_bShowGridlines || fresh.m_bShowBorders || fresh.m_bOptionFlag);
  EXPECT_EQ(fresh.m_nYearsPerTic, 0);

  CKcxOptions used;
  FillSample(used);
  // The sample does not set this flag, so without this line its reset by Clear would go untested.
  used.m_bNeedsRewrite = true;
  EXPECT_TRUE(used.IsValid());
  used.Clear();
  ExpectCleared(used);
  EXPECT_TRUE(used.m_bShowGridlines && used.m_bShowBorders && used.m_bOptionFlag);
  EXPECT_EQ(used.m_nYearsPerTic, 5);
}

TEST_F(KcxOptionsRecord, TheChartBackgroundTicColourAndHeaderBackgroundAreNotNeeded) {
  CKcxOptions options;
  FillSample(options);
  options.m_ChartBackgroundColor.Release();
  options.m_TicFontColor.Release();
  options.m_HeaderBackgroundFill.Release();
  EXPECT_TRUE(options.IsValid());
  // The record was still valid with the three above gone, so this release alone makes it invalid.
  options.m_IconBorderColor.Release();
  EXPECT_FALSE(options.IsValid());
}

}  // namespace
