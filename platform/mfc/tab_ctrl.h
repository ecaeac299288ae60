// CTabCtrl: a row of tabs above a display area, drawn by this class; a click on another tab asks the
// program first (TCN_SELCHANGING, a non-zero answer refuses) and then tells it (TCN_SELCHANGE).
// Pages are the program's own windows, placed in the display area that AdjustRect gives.
#pragma once

#include <vector>

#include "platform/mfc/common_control.h"
#include "platform/win/cstring.h"

class CFont;

inline constexpr UINT TCIF_TEXT = 0x1, TCIF_IMAGE = 0x2, TCIF_PARAM = 0x8;
// Styles kept for the program that asks for them; the strip draws its tabs one way.
inline constexpr DWORD TCS_FORCELABELLEFT = 0x0020, TCS_RAGGEDRIGHT = 0x0800;

struct TCITEMW {
  UINT mask;
  DWORD dwState;
  DWORD dwStateMask;
  wchar_t* pszText;  // GetItem copies at most cchTextMax - 1 characters here
  int cchTextMax;
  int iImage;
  LPARAM lParam;
};

class CTabCtrl : public CCommonControl {
  VZ_DECLARE_DYNAMIC(CTabCtrl)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  static constexpr const wchar_t* kClassName = L"SysTabControl32";
  static CWnd* CreateFromTable(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControlFromTable<CTabCtrl>(style, rect, parent, id);
  }

  // The new tab's index, -1 on failure.
  LONG InsertItem(int index, const wchar_t* text);
  LONG InsertItem(int index, const TCITEMW* item);
  BOOL DeleteItem(int index);
  BOOL DeleteAllItems();
  int GetItemCount() const { return static_cast<int>(m_tabs.size()); }
  BOOL GetItem(int index, TCITEMW* item) const;
  BOOL SetItem(int index, const TCITEMW* item);
  // -1 without a selection. Setting it sends no notification, as with the system control.
  int GetCurSel() const { return m_nCurSel; }
  int SetCurSel(int index);
  // The tab's rectangle in client pixels.
  BOOL GetItemRect(int index, LPRECT rect) const;
  // The tabs' font (not owned; it must outlive the control); null for the default one.
  void SetFont(CFont* font, BOOL redraw = TRUE) override;
  CFont* GetFont() const override { return m_pFont; }
  // larger = FALSE: the display area of a control at rect; TRUE: the control around a display area.
  void AdjustRect(BOOL larger, LPRECT rect) const;

 protected:
  wxWindow* CreateControl(wxWindow* parent, DWORD style, const CRect& rect, int wxId) override;
  bool DrawsItself() const override { return true; }
  void OnPaint();
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);

 private:
  struct Tab {
    CString text;
    int image = -1;
    LPARAM param = 0;
  };
  int TabWidth(int index) const;

  std::vector<Tab> m_tabs;
  int m_nCurSel = -1;
  CFont* m_pFont = nullptr;
};
