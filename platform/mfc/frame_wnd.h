// CFrameWnd: a top-level window with a menu, bars and a view pane; it routes commands through its active
// view (and so the document), itself and the application, and disables commands nobody handles.
#pragma once

#include <memory>
#include <vector>

#include "platform/mfc/menu.h"
#include "platform/mfc/wnd.h"

class CView;
class CDocument;
class CControlBar;
struct CPrintPreviewState;
class wxMenuBar;

// Frame styles: the document's title joins the frame's; with FWS_PREFIXTITLE the document's comes first.
inline constexpr DWORD FWS_ADDTOTITLE = 0x00008000, FWS_PREFIXTITLE = 0x00004000;

class CFrameWnd : public CWnd {
  VZ_DECLARE_DYNCREATE(CFrameWnd)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CFrameWnd() = default;
  ~CFrameWnd() override;

  // Makes the frame with the menu, accelerators and title of the resource id, then its client (views).
  virtual BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, CWnd* parent = nullptr,
                         CCreateContext* context = nullptr);
  virtual BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context);
  // A view of the context's class in the pane id (the first pane by default).
  CWnd* CreateView(CCreateContext* context, UINT id = AFX_IDW_PANE_FIRST);

  CView* GetActiveView() const { return m_pViewActive; }
  // Makes the view the one commands go to first; the old and new views hear OnActivateView.
  virtual void SetActiveView(CView* view, BOOL notify = TRUE);
  virtual CDocument* GetActiveDocument();
  CFrameWnd* GetActiveFrame() { return this; }

  // Places the visible bars at their edges and the view pane in the rest of the client area.
  virtual void RecalcLayout(BOOL notify = TRUE);
  virtual void ActivateFrame(int cmdShow = -1);
  virtual void OnUpdateFrameTitle(BOOL addToTitle);
  void InitialUpdateFrame(CDocument* doc, BOOL makeVisible);
  BOOL EnableDocking(DWORD) { return TRUE; }

  // Bars.
  void AddControlBar(CControlBar* bar);
  void RemoveControlBar(CControlBar* bar);
  CControlBar* GetControlBar(UINT id) const;
  void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay);
  // Updates the bars' buttons and panes through the routing (the idle pass does this).
  void OnIdleUpdateCmdUI();
  // Updates every item of the menu bar through the routing, as opening each menu does.
  void UpdateMenus();
  wxMenuBar* GetMenuBar() const { return m_pMenuBar; }
  // The menu bar as a menu whose items are its popups; null for a frame without one.
  CMenu* GetMenu();
  // The state of a menu bar item as the last update pass left it (MF_GRAYED, MF_CHECKED); -1 when absent.
  UINT GetMenuItemState(UINT id) const;

  // The prompt of the highlighted menu item (empty for none): the frame keeps it, and its status bar's
  // first pane shows it when it has one.
  void SetMessageText(const wchar_t* text);
  const CString& GetMessageText() const { return m_strMessageText; }

  // Print preview: the preview takes the view pane, the bars hide; leaving gives both back.
  virtual void OnSetPreviewMode(BOOL preview, CPrintPreviewState* state);
  BOOL IsInPreviewMode() const { return m_bPreviewMode; }

  BOOL OnCmdMsg(UINT nID, int nCode, void* extra, bool probe = false) override;
  // The frame's keyboard filter: its accelerators.
  BOOL PreTranslateMessage(MSG* msg) override;
  void PostNcDestroy() override { delete this; }

  CString m_strTitle;
  BOOL m_bInRecalcLayout = FALSE;
  UINT m_nIDHelp = 0;

 protected:
  wxWindow* CreateWx(wxWindow* parent, const CREATESTRUCT& cs) override;
  int OnCreate(LPCREATESTRUCT cs);
  void OnClose();
  void OnDestroy();
  void OnSize(UINT type, int cx, int cy);
  LRESULT OnIdleUpdateCmdUIMessage(WPARAM, LPARAM);
  // An activated frame gives the focus back to its active view.
  LRESULT OnActivate(WPARAM state, LPARAM other);
  // Before a popup of the menu bar opens: its items' states through the command routing.
  void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu);
  // Fires the command of the frame's accelerator table for a key-down message; TRUE when there was one.
  BOOL TranslateAccelerator(MSG* msg);

 private:
  void BuildMenuBar(UINT resourceId);
  int PopupIndex(wxMenu* popup) const;
  void BindKeys();
  // The accelerator of a key, 0 when the table has none.
  UINT FindAccelerator(UINT key, bool control, bool shift, bool alt) const;

  CView* m_pViewActive = nullptr;
  wxMenuBar* m_pMenuBar = nullptr;
  CMenu m_menuBar;
  UINT m_nMenuResource = 0;  // the menu LoadFrame gives the frame as it is created
  std::vector<CControlBar*> m_listControlBars;
  std::vector<CControlBar*> m_hiddenForPreview;
  BOOL m_bPreviewMode = FALSE;
  const std::vector<struct AccelTemplate>* m_pAccelerators = nullptr;
  CCreateContext* m_pCreateContext = nullptr;
  CString m_strMessageText;
};
