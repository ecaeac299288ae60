// Chart style defaults with a value of the test's own in every member, entered through the pools.
#pragma once

#include "core/engine/kcx_options.h"
#include "core/styles/pools.h"
#include "tests/support/log_font.h"

namespace kcx_options_test {

// Fills a record through the global pools and reads pooled members back by value. The record holds
// ids, so FillSample adds each style to its pool and stores the id it gets, and Value and Colour
// go the other way. The other tests compare against these numbers, so a change here changes the
// expected INI text and journal sizes too.
inline constexpr double kPenWidth = 3.0 / 96;  // three screen pixels

// Needs the started library.
inline void FillSample(CKcxOptions& o) {
  using testing_support::LogFont;
  CPools& pools = *GetPools();
  LOGFONTW header = LogFont({.face = L"Arial", .height = 18});
  header.lfPitchAndFamily = 32;
  o.m_HeaderFont = pools.m_Fonts.Add(header);
  // The fonts differ in weight, italic, underline and character set as well as face, so a mixed-up
  // field or font shows.
  o.m_FooterFont = pools.m_Fonts.Add(LogFont({.face = L"Courier New", .height = 9, .weight = 700, .italic = 1}));
  o.m_BodyFont = pools.m_Fonts.Add(LogFont({.face = L"Times New Roman", .height = 11, .underline = 1}));
  o.m_TicFont = pools.m_Fonts.Add(LogFont({.face = L"Tahoma", .height = 7, .charSet = 2}));
  o.m_HeaderFontColor = pools.m_Colors.Add(0);
  o.m_FooterFontColor = pools.m_Colors.Add(0x333333);
  o.m_BodyFontColor = pools.m_Colors.Add(0x111111);
  o.m_EventBorderColor = pools.m_Colors.Add(0x0000FF);
  o.m_EventFillColor = pools.m_Colors.Add(0xCCFFCC);
  // A set colour with all bits on, which is different from an unset id.
  o.m_ChartBackgroundColor = pools.m_Colors.Add(0xFFFFFFFF);
  o.m_TicFontColor = pools.m_Colors.Add(0x222222);
  o.m_EventBoxType = pools.m_NodeTypes.Add(NODE_TYPE(5));
  o.m_EventPen = pools.m_Pens.Add(CPenStyle(2, kPenWidth));
  o.m_EventCaptionType = pools.m_Longs.Add(LONG(7));
  CFillStyle background;
  background.m_nKind = CFillStyle::FILL_SOLID;
  background.m_Color1 = 0x123456;
  o.m_HeaderBackgroundFill = pools.m_Fills.Add(background);
  o.m_IconBorderColor = pools.m_Colors.Add(0x00AA00);
  o.m_IconBoxType = pools.m_NodeTypes.Add(NODE_TYPE(3));
  o.m_IconPen = pools.m_Pens.Add(CPenStyle(1, 2 * CPenStyle::kOnePoint));
  o.m_HeaderText = L"Chronology";
  o.m_FooterText = L"Confidential";
  o.m_bDateRangeFlag1 = true;
  o.m_bDateRangeFlag2 = true;
  o.m_RangeStart = BIGDATE(1999, 12, 31);
  o.m_RangeEnd = BIGDATE(2004, 2, 29);
  o.m_nDateRangeValue1 = 17;
  o.m_nDateRangeValue2 = -3;
  o.m_bShowGridlines = true;
  o.m_bOptionFlag = true;
  o.m_bShowBorders = true;
  o.m_nYearsPerTic = 5;
  // The bytes all differ, so a swapped byte order would be noticed.
  o.m_ChartBarFontColor = 0x010203;
  o.m_ChartBarFillColor = 0x040506;
  o.m_ChartBarLineColor = 0xFFFFFFFF;
  o.m_nOptionValue = 9;
}

template <class T>
T Value(const CAttributePool<T>& pool, const typename CAttributePool<T>::CAttributeID& id) {
  const T* value = pool.Get(id);
  // A missing entry is reported as a failure and a default value returned, so the test can go on
  // without using a null pointer.
  EXPECT_NE(value, nullptr);
  return value ? *value : T{};
}

inline COLORREF Colour(const CColorID& id) { return Value(GetPools()->m_Colors, id); }

}  // namespace kcx_options_test
