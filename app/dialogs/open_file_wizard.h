// COpenFileWizard: the start screen, a card of white links on its own picture, where the user creates a
// document, opens one or views the sample.
#pragma once

#include "app/controls/ux_theme.h"
#include "platform/gdi/gdi_object.h"
#include "platform/mfc/dialog.h"
#include "platform/win/cstring.h"

class COpenFileWizard : public CDialog {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT IDD = 243;
  explicit COpenFileWizard(CWnd* parent = nullptr);

  // After OK: TRUE to keep the new document; FALSE to open a file, the one named here (the sample) or,
  // when empty, one the user chooses.
  BOOL m_bCreateNew = TRUE;
  // "Show this every time", set by the caller and read after OK.
  BOOL m_bShowEveryTime = FALSE;
  CString m_strFileToOpen;
  int m_nShowEveryTime = 0;  // the check box's exchanged state
  CWnd m_CreateNew, m_OpenExisting, m_QuickStart, m_ViewSample;
  CFont m_LinkFont;
  CBitmap m_Background;
  CWnd* m_pHoveredLink = nullptr;

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  BOOL OnEraseBkgnd(CDC* dc);
  // Resizes the window to the picture when it is off by less than a dialog unit; true when it did.
  bool FitToPicture();
  void PaintBullets(CDC* dc);
  HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnRButtonUp(UINT flags, CPoint point);
  void OnCreateNew();
  void OnOpenExisting();
  void OnViewSample();
  void OnDestroy();
  // The link's rectangle in client pixels, and that enlarged by the hover margin.
  CRect LinkRect(const CWnd& link) const;
  CRect HoverRect(const CWnd& link) const;

  CUxTheme m_theme;
};
