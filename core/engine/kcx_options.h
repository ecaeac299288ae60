// CKcxOptions: the program's chart style defaults as a chart reads them when it fills unset looks.
#pragma once

#include <cstdint>

#include "core/foundations/big_date.h"
#include "core/styles/pools.h"
#include "platform/win/cstring.h"

// Owned by the main program and lent to every chart, which reads the members and never changes them;
// a document carries one and its reader writes the members directly. Each appearance value is a pooled
// reference; an invalid one means the program has no default for it. The members stand in their
// declared order, which the journal record and the document record follow.
class CKcxOptions {
 public:
  CFontID m_HeaderFont;
  CFontID m_FooterFont;
  CFontID m_BodyFont;
  CFontID m_TicFont;
  CColorID m_HeaderFontColor;
  CColorID m_FooterFontColor;
  CColorID m_BodyFontColor;
  CColorID m_EventBorderColor;
  CColorID m_EventFillColor;
  CColorID m_ChartBackgroundColor;
  CColorID m_TicFontColor;
  CNodeTypeID m_EventBoxType;
  CPenStyleID m_EventPen;
  CLongID m_EventCaptionType;  // CAPTION_PARTS bits
  CFillStyleID m_HeaderBackgroundFill;
  CColorID m_IconBorderColor;
  CNodeTypeID m_IconBoxType;
  CPenStyleID m_IconPen;
  CString m_HeaderText;
  CString m_FooterText;
  // The date range a new chart starts with; both flags are set when the program starts a new document.
  bool m_bDateRangeFlag1 = false;
  bool m_bDateRangeFlag2 = false;
  BIGDATE m_RangeStart;  // empty: unset
  BIGDATE m_RangeEnd;
  int32_t m_nDateRangeValue1 = 0;
  int32_t m_nDateRangeValue2 = 0;
  bool m_bShowGridlines = false;
  bool m_bOptionFlag = false;
  bool m_bShowBorders = false;
  int32_t m_nYearsPerTic = 0;
  bool m_bNeedsRewrite = false;  // the INI file is of another version and wants saving again
  COLORREF m_ChartBarFontColor = 0;
  COLORREF m_ChartBarFillColor = 0;
  COLORREF m_ChartBarLineColor = 0;
  int32_t m_nOptionValue = 2;
};
