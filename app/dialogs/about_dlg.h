// CAboutDlg: the About box, the product banner over a bold line of the program's name, version, bitness
// and file date.
#pragma once

#include "app/resources/resource_ids.h"
#include "platform/gdi/gdi_object.h"
#include "platform/mfc/dialog.h"
#include "platform/win/cstring.h"
#include "platform/win/system_time.h"

class CAboutDlg : public CDialog {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT IDD = IDD_ABOUTBOX;
  CAboutDlg() : CDialog(IDD) {}
  ~CAboutDlg() override;

  BOOL OnInitDialog() override;

  // "<name> Version <major>.<minor>.0.8 (64-bit)" and a line break when the version is known, then the
  // date as "yyyy-mm-dd  hh:mm" when there is one. Touches no window.
  static CString FormatVersionText(const CString& name, bool versionKnown, DWORD major, DWORD minor,
                                   const SYSTEMTIME* date);

  CFont m_boldFont;
  CBitmap m_banner;
  BYTE m_bBannerLoaded = 0;

 private:
  HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
  void OnPaint();
};
