// cPreferencesDlg: the Format dialog. Its pages are not built yet: it holds the bundle its opener fills,
// the caption and the two theme colour tables, and answers through the stand-in dialogs' answer
// function, so the program cancels it and a test may edit its bundle and confirm.
#pragma once

#include "app/dialogs/stand_in_dialog.h"
#include "app/shell/preferences_bundle.h"
#include "platform/win/cstring.h"

class CWnd;

class cPreferencesDlg : public CStandInDialog {
 public:
  static constexpr UINT kTemplateId = 234;

  explicit cPreferencesDlg(CWnd* parent = nullptr);
  // The chart's current and default theme colours (twelve each); the dialog keeps the pointers, which
  // must outlive its modal run.
  cPreferencesDlg(COLORREF* themeColors, const COLORREF* defaultThemeColors, CWnd* parent = nullptr);

  // Keeps the two tables and empties the custom caption.
  void SetThemeColors(COLORREF* themeColors, const COLORREF* defaultThemeColors);
  COLORREF* GetThemeColors() const { return m_pThemeColors; }
  const COLORREF* GetDefaultThemeColors() const { return m_pDefaultThemeColors; }

  // The opener fills the bundle and may set a caption; after IDOK the bundle holds the edits.
  CPreferencesBundle m_Bundle;
  CString m_strCaption;

 private:
  COLORREF* m_pThemeColors = nullptr;
  const COLORREF* m_pDefaultThemeColors = nullptr;
};
