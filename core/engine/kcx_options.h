// CKcxOptions: the program's chart style defaults as a chart reads them when it fills unset looks.
#pragma once

#include <cstdint>

#include "core/foundations/big_date.h"
#include "core/foundations/kcx_object.h"
#include "core/styles/pools.h"
#include "platform/win/cstring.h"

// Owned by the main program and lent to every chart, which reads the members and never changes them;
// a document carries one and its reader writes the members directly. Each appearance value is a pooled
// reference; an invalid one means the program has no default for it. The members stand in their
// declared order, which the journal record and the document record follow.
//
// It persists in the program's INI file (sections VERSION, FONTS, EVENTS, COLOURS, GRID, TEXT, ICON,
// CHARTBAR, and APP for the wizard key) and takes part in undo as a journaled object of its own type.
class CKcxOptions : public cKCXobject {
 public:
  // Every reference empty, then Clear.
  CKcxOptions();
  ~CKcxOptions() override;

  // Releases every pooled reference and empties the texts; the date-range flags, the needs-rewrite
  // flag, both dates and both date-range values are cleared, the chart bar colours 0 and the option
  // value 2. The grid, border and option flags and the years per tic stay.
  void Clear();
  // The built-in defaults: the format bundle's presets applied to the record, the icon box type a box,
  // the option flag set, years per tic 0 and the chart bar colours those of the event look. Defined in
  // the main program beside its format bundle, which the core library does not have: nothing in the
  // core calls it. Before the library has started nothing changes.
  void ResetToDefaults();
  // The four fonts, the header, footer and body font colours, the event border and fill colours, the
  // event box type, pen and caption type, the icon box type, pen and border colour name pool entries.
  bool IsValid() const;

  // Both answer -1 for a record that is not valid and then touch neither the record nor the file;
  // otherwise 0. Load keeps the current value of every key that is missing or empty, always takes the
  // built-in fonts and unsets the dates; a file of another version than 12 sets the needs-rewrite flag,
  // and one older than 9 counts as holding none of these keys (the file itself stays as it is: other
  // parts of the program keep their keys in it).
  int Load(const wchar_t* iniPath);
  int Save(const wchar_t* iniPath) const;
  void WriteChartBarColours(const wchar_t* iniPath) const;
  // APP, SHOW_WIZARD: a missing key reads as shown, an empty one as not.
  static bool ReadShowWizard(const wchar_t* iniPath);
  static void WriteShowWizard(const wchar_t* iniPath, bool show);

  bool jwrite(JOURNAL_OPERATIONS op) override;
  bool jread(JOURNAL_OPERATIONS& op) override;
  CString whoAmI() const override { return L"CKcxOptions"; }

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
