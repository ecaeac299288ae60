// The tests' one field-by-field comparison of two columns, the comparator included.
#pragma once

#include <gtest/gtest.h>

#include "core/events/column_map.h"

namespace testing_support {

// Compares through the getters with non-fatal checks, so one call reports each field that differs
// and the calling test runs on. Failures point at the lines here, not at the caller; a test
// comparing several pairs needs SCOPED_TRACE to tell them apart.
inline void ExpectSameFields(ColumnMap a, ColumnMap b) {
  EXPECT_EQ(a.GetColumnID(), b.GetColumnID());
  EXPECT_EQ(a.GetColumnType(), b.GetColumnType());
  EXPECT_EQ(a.GetTitle(), b.GetTitle());
  EXPECT_EQ(a.GetColNum(), b.GetColNum());
  EXPECT_EQ(a.SortFirst(), b.SortFirst());
  EXPECT_EQ(a.WidthPercentage(), b.WidthPercentage());
  EXPECT_EQ(a.Width(), b.Width());
  EXPECT_EQ(a.Sizable(), b.Sizable());
  EXPECT_EQ(a.Movable(), b.Movable());
  EXPECT_EQ(a.Visible(), b.Visible());
  EXPECT_EQ(a.PresentInReport(), b.PresentInReport());
  EXPECT_EQ(a.Multiline(), b.Multiline());
  EXPECT_EQ(a.Comparator(), b.Comparator());
  // A field added to ColumnMap needs its own check here, or a difference in it passes unnoticed.
  EXPECT_EQ(a.SortMode(), b.SortMode());
}

}  // namespace testing_support
