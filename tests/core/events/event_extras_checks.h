// Comparing the lazily made part of two events, for the suites that copy, store and read events back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "core/events/event_extras.h"

namespace event_test {

inline void ExpectSameExtras(const EventExtras& x, const EventExtras& y) {
  EXPECT_EQ(x.m_szUser1, y.m_szUser1);
  EXPECT_EQ(x.m_szUser2, y.m_szUser2);
  EXPECT_EQ(x.m_szUser3, y.m_szUser3);
  EXPECT_EQ(x.m_szText17, y.m_szText17);
  EXPECT_EQ(x.m_szText18, y.m_szText18);
  EXPECT_EQ(x.m_nRecurrence, y.m_nRecurrence);
  EXPECT_EQ(x.m_nSeries, y.m_nSeries);
  EXPECT_TRUE(std::equal(std::begin(x.m_RecurrencePattern), std::end(x.m_RecurrencePattern), y.m_RecurrencePattern));
  EXPECT_EQ(x.m_nRecurrenceTimeMode, y.m_nRecurrenceTimeMode);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(x.m_dtRecurrence[i] == y.m_dtRecurrence[i]) << i;
}

}  // namespace event_test
