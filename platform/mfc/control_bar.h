// CControlBar and its kinds: the toolbar and the status bar, placed by the frame's RecalcLayout at the
// frame's top or bottom and brought up to date by the idle pass through the command routing.
#pragma once

#include <vector>

#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/wnd.h"

class CFrameWnd;

inline constexpr DWORD CBRS_TOP = 0x2000, CBRS_BOTTOM = 0x8000, CBRS_TOOLTIPS = 0x0010, CBRS_FLYBY = 0x0020,
                       CBRS_BORDER_BOTTOM = 0x0800, CBRS_BORDER_TOP = 0x0200, CBRS_SIZE_DYNAMIC = 0x0400,
                       CBRS_ALIGN_ANY = 0xF000;
// What a dynamic layout is asked for: stretched, horizontal, the width last used by a floating bar,
// docked across or upright, length as a height, and whether the layout is to be applied.
inline constexpr DWORD LM_STRETCH = 0x01, LM_HORZ = 0x02, LM_MRUWIDTH = 0x04, LM_HORZDOCK = 0x08, LM_VERTDOCK = 0x10,
                       LM_LENGTHY = 0x20, LM_COMMIT = 0x40;

class CControlBar : public CWnd {
  VZ_DECLARE_DYNAMIC(CControlBar)

 public:
  ~CControlBar() override;
  DWORD m_dwBarStyle = CBRS_TOP;
  // The bar's size across its edge: its height for a top or bottom bar.
  virtual CSize CalcFixedLayout(BOOL stretch, BOOL horizontal);
  // The size for a length (-1 for none) and an LM_ mode; a bar of a fixed size answers its fixed layout.
  virtual CSize CalcDynamicLayout(int length, DWORD mode);
  virtual void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) {}
  void SetHeight(int height) { m_nHeight = height; }

 protected:
  // Joins the frame's bars once its window exists.
  void JoinFrame(CWnd* parent);
  int m_nHeight = 0;
  CFrameWnd* m_pFrame = nullptr;
};

// A row of command buttons; pressing one sends its command to the frame.
class CToolBar : public CControlBar {
  VZ_DECLARE_DYNAMIC(CToolBar)

 public:
  BOOL CreateEx(CWnd* parent, DWORD ctrlStyle = 0, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                CRect borders = CRect(), UINT id = AFX_IDW_TOOLBAR);
  // One button per id; 0 is a separator. Buttons show their command's text until pictures are set.
  BOOL SetButtons(const UINT* ids, int count, const std::vector<CString>& labels = {});
  void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;
  // The pressed and enabled state of a button as the last update pass left it.
  BOOL IsButtonEnabled(UINT id) const;
  BOOL IsButtonChecked(UINT id) const;

 private:
  std::vector<UINT> m_ids;
};

// Text panes at the frame's bottom; pane 0 takes the rest of the width.
class CStatusBar : public CControlBar {
  VZ_DECLARE_DYNAMIC(CStatusBar)

 public:
  using CWnd::Create;
  BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT id = AFX_IDW_STATUS_BAR);
  BOOL SetIndicators(const UINT* ids, int count);
  BOOL SetPaneText(int index, const wchar_t* text, BOOL update = TRUE);
  CString GetPaneText(int index) const;
  void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;

 private:
  std::vector<UINT> m_ids;
};
