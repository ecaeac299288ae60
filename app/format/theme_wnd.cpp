// The theme list pane's creation and its theme names.
#include "app/format/theme_wnd.h"

#include "app/resources/resource_ids.h"

// Builds the theme pane from its dialog template, starting with the working theme as current, and
// clears the modified mark only after the list has been filled.
VZ_IMPLEMENT_DYNAMIC(CThemeWnd, CDialog)

CThemeWnd::CThemeWnd() : CDialog(IDD_THEME_LIST), m_strWorkingTheme(L">> working theme "), m_strCurrentTheme(m_strWorkingTheme) {}

BOOL CThemeWnd::Create(CWnd* parent) { return CDialog::Create(IDD_THEME_LIST, parent); }

BOOL CThemeWnd::OnInitDialog() {
  CDialog::OnInitDialog();
  FillThemeList();
  m_bModified = 0;
  return TRUE;
}

void CThemeWnd::FillThemeList() {}
