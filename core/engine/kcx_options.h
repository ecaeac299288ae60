// CKcxOptions: the program's chart style defaults as a chart reads them when it fills unset looks.
#pragma once

#include "core/styles/pools.h"
#include "platform/win/cstring.h"

// Owned by the main program and lent to every chart, which reads the members and never changes them.
// Each appearance value is a pooled reference; an invalid one means the program has no default for it.
class CKcxOptions {
 public:
  CFontID m_HeaderFont;
  CColorID m_HeaderFontColor;
  CFontID m_FooterFont;
  CColorID m_FooterFontColor;
  CFontID m_BodyFont;
  CColorID m_BodyFontColor;
  CFontID m_TicFont;
  CColorID m_TicFontColor;
  CColorID m_EventBorderColor;
  CColorID m_EventFillColor;
  CNodeTypeID m_EventBoxType;
  CPenStyleID m_EventPen;
  CLongID m_EventCaptionType;  // CAPTION_PARTS bits
  CColorID m_ChartBackgroundColor;
  CFillStyleID m_HeaderBackgroundFill;
  CColorID m_IconBorderColor;
  CString m_FooterText;
  bool m_bShowGridlines = false;
  bool m_bShowBorders = false;
};
