// The Format dialog's construction and its theme colour tables.
#include "app/format/preferences_dlg.h"

// Sets up the Format dialog on its template id and keeps the caller's two colour tables by
// pointer, without copying them.
cPreferencesDlg::cPreferencesDlg(CWnd*) : CStandInDialog(kTemplateId) {}

cPreferencesDlg::cPreferencesDlg(COLORREF* themeColors, const COLORREF* defaultThemeColors, CWnd* parent)
    : cPreferencesDlg(parent) {
  SetThemeColors(themeColors, defaultThemeColors);
}

void cPreferencesDlg::SetThemeColors(COLORREF* themeColors, const COLORREF* defaultThemeColors) {
  m_pThemeColors = themeColors;
  m_pDefaultThemeColors = defaultThemeColors;
  // A custom caption must be set after this call, or it is lost.
  m_strCaption.Empty();
}
