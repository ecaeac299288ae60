// CKcxOptions: construction, clearing and the validity of the pooled references.
#include "core/engine/kcx_options.h"

// Puts the options record into its empty state and judges whether it holds enough pooled
// references to be used. Constructor and destructor both go through Clear, so the starting values
// live in one place. Load and Save refuse a record until its required references have been filled
// in.
CKcxOptions::CKcxOptions() : cKCXobject(KcxTypes::KCX_CKcxOptions, true) { Clear(); }

CKcxOptions::~CKcxOptions() { Clear(); }

void CKcxOptions::Clear() {
  for (CFontID* font : {&m_HeaderFont, &m_FooterFont, &m_BodyFont, &m_TicFont}) font->Release();
  for (CColorID* colour : {&m_HeaderFontColor, &m_FooterFontColor, &m_BodyFontColor, &m_EventBorderColor,
                           &m_EventFillColor, &m_ChartBackgroundColor, &m_TicFontColor, &m_IconBorderColor}) {
    colour->Release();
  }
  m_EventBoxType.Release();
  m_IconBoxType.Release();
  m_EventPen.Release();
  m_IconPen.Release();
  m_EventCaptionType.Release();
  m_HeaderBackgroundFill.Release();
  m_HeaderText.Empty();
  m_FooterText.Empty();
  m_bDateRangeFlag1 = false;
  m_bDateRangeFlag2 = false;
  m_bNeedsRewrite = false;
  m_nOptionValue = 2;
  m_RangeStart = BIGDATE();
  m_RangeEnd = BIGDATE();
  m_nDateRangeValue1 = 0;
  m_nDateRangeValue2 = 0;
  m_ChartBarFontColor = 0;
  m_ChartBarFillColor = 0;
  m_ChartBarLineColor = 0;
}

// The chart background, the header fill and the tic font colour are not asked for; Save copes with
// those unset, writing an empty value for the first two.
bool CKcxOptions::IsValid() const {
  return m_HeaderFont.IsValid() && m_FooterFont.IsValid() && m_BodyFont.IsValid() && m_TicFont.IsValid() &&
         m_HeaderFontColor.IsValid() && m_FooterFontColor.IsValid() && m_BodyFontColor.IsValid() &&
         m_EventBorderColor.IsValid() && m_EventFillColor.IsValid() && m_EventBoxType.IsValid() &&
         m_EventPen.IsValid() && m_EventCaptionType.IsValid() && m_IconBoxType.IsValid() && m_IconPen.IsValid() &&
         m_IconBorderColor.IsValid();
}
