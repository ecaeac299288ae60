// CAppOptions: the user's application-wide options, kept in sections "APP" and "EVENT_INFO" of the
// program's INI file and journaled so that a change of options can be undone.
#pragma once

#include "core/events/info_popup_columns.h"
#include "core/foundations/kcx_object.h"
#include "platform/win/cstring.h"

// Nobody keeps one for long: each user makes one, loads it (or sets the defaults), reads what it needs
// and perhaps saves it back. The fields are in their declaration order; the key table
// (app_options_keys.h) says for each its INI key, default, reading rule and whether it is journaled
// and compared.
class CAppOptions : public cKCXobject {
 public:
  CAppOptions();
  ~CAppOptions() override;
  CAppOptions(const CAppOptions&) = default;
  CAppOptions& operator=(const CAppOptions&) = default;

  // The construction state: neutral values that no user reads before Load or SetDefaults.
  void Clear();
  // Every field its default, except the three notification flags that only their own dialogs set.
  void SetDefaults();
  // Every key with its default for a missing one, then ValidatePaths. Always true.
  bool Load(const wchar_t* iniPath);
  // Every saved key in the order the file has always had them; false at the first key that could not
  // be written, the file then left as the last write that succeeded left it.
  bool Save(const wchar_t* iniPath);
  // The default theme and the three folders back to their defaults unless they name an existing file
  // (the theme) or folder.
  void ValidatePaths();

  // Over the journaled fields: SHOW_WIZARD and the notification flags are not compared.
  bool operator==(const CAppOptions& other) const;
  bool operator!=(const CAppOptions& other) const { return !(*this == other); }

  bool jwrite(JOURNAL_OPERATIONS op) override;
  bool jread(JOURNAL_OPERATIONS& op) override;
  CString whoAmI() const override { return L"CAppOptions"; }

  int m_nEventStepOrder;  // 0 or 1
  bool m_bShowExtraEventInfo;
  CInfoPopupColumnsCollection m_InfoPopupColumns;
  bool m_bShowWizard;
  bool m_bOpenLastUsedFile;
  bool m_bLaunchPdfViewer;
  bool m_bAutoArrangeAfterIncrementChange;
  bool m_bAutoArrangeAfterAxisExpand;
  bool m_bDisplayNotifications;
  bool m_bDisplayAutoArrangeNotifications;
  bool m_bDisplayNewChartNotifications;
  bool m_bDisplayQlyEventsNotifications;
  int m_nStartChart;  // 0 to 3
  CString m_strDefaultTheme;
  CString m_strFooterText;
  bool m_bShowGridLines;
  bool m_bShowBorders;
  bool m_bShowLegend;
  CString m_strVuvazovaPath;
  CString m_strPicturePath;
  CString m_strPublishPath;
  bool m_bChartToHeight;
  bool m_bChartStep;
  int m_nChartJustify;
  int m_nChartHighlight;
  bool m_bChartPresent;
  CString m_strDateFormat;
  int m_nCreateChartWith;  // 0 or 1
  int m_nChartOrientation;
  bool m_bShowCreateChartWith;
  bool m_bUseBce;
  int m_nBarChartAutoArrange;
  int m_nBarChartAutoArrangeDlg;
  int m_nTimeIncrementsDisplay;
  bool m_bQlyImportNotify;
  bool m_bShowAllColumns;
};

// A record loaded from the program's INI file, answering one folder.
CString GetVuvazovaPathOption();
CString GetPicturePathOption();
CString GetPublishPathOption();
