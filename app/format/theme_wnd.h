// CThemeWnd: the theme list pane beside a chart page's style selector, a child dialog (template 308) with
// the theme list and its Apply, Import and Save buttons. It keeps the working and current theme names;
// the list's filling and the buttons' work come with the theme list itself.
#pragma once

#include "platform/mfc/dialog.h"

class CThemeWnd : public CDialog {
  VZ_DECLARE_DYNAMIC(CThemeWnd)

 public:
  CThemeWnd();

  // Makes the pane inside parent from its template.
  BOOL Create(CWnd* parent);
  using CDialog::Create;

  // Lists the themes; the list stays empty for now.
  void FillThemeList();
  // The name of the theme the pane shows as chosen.
  void SetCurrentThemeName(const wchar_t* name) { m_strCurrentTheme = name ? name : L""; }
  const CString& GetCurrentThemeName() const { return m_strCurrentTheme; }
  const CString& GetWorkingThemeName() const { return m_strWorkingTheme; }
  // Set by the style gallery when the user edited a style of the working theme.
  void SetModified(bool modified) { m_bModified = modified ? 1 : 0; }
  bool IsModified() const { return m_bModified != 0; }

 protected:
  BOOL OnInitDialog() override;

 private:
  CString m_strWorkingTheme;
  CString m_strCurrentTheme;
  BYTE m_bModified = 0;
};
