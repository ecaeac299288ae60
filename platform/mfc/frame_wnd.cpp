// The frame window: creation from its resources, command routing, layout, title and closing.
#include "platform/mfc/frame_wnd.h"

#include <wx/frame.h>
#include <wx/menu.h>

#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/control_bar.h"
#include "platform/mfc/doc_manager.h"
#include "platform/mfc/key_state.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/document.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/resources.h"
#include "platform/mfc/view.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/wnd_private.h"
#include "platform/text/encoding.h"

// Runs a frame window from creation to closing. LoadFrame stores the title, accelerator table and
// menu id before it calls Create, because the creation steps read the title and the menu id; the
// keys are bound only afterwards. OnCmdMsg offers a command to the active view, then the frame,
// then the application. Resizing, showing or hiding a bar and switching preview mode end in
// RecalcLayout, which shares the client area between the bars and the view pane. The active view
// steers routing, focus, title and closing, so it is cleared when the window is destroyed.
VZ_IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

const CMessageMap* CFrameWnd::GetThisMessageMap() {
  static const CMessageMap map{CWnd::GetThisMessageMap(),
                               {
                                   msgmap::Create(&CFrameWnd::OnCreate),
                                   msgmap::Close(&CFrameWnd::OnClose),
                                   msgmap::Destroy(&CFrameWnd::OnDestroy),
                                   msgmap::Size(&CFrameWnd::OnSize),
                                   msgmap::Message(WM_IDLEUPDATECMDUI, &CFrameWnd::OnIdleUpdateCmdUIMessage),
                                   msgmap::InitMenuPopup(&CFrameWnd::OnInitMenuPopup),
                                   msgmap::Message(WM_ACTIVATE, &CFrameWnd::OnActivate),
                               }};
  return &map;
}

CFrameWnd::~CFrameWnd() {
  CWinApp* app = AfxGetApp();
  // OnDestroy clears the same pointer; this covers a frame object deleted without that message,
  // which would otherwise leave the application with a dangling main window.
  if (app && app->m_pMainWnd == this) app->m_pMainWnd = nullptr;
}

wxWindow* CFrameWnd::CreateWx(wxWindow* parent, const CREATESTRUCT& cs) {
  // A frame inside another window (an embedded control's) is a plain child without a caption.
  if ((cs.style & WS_CHILD) && parent) return CWnd::CreateWx(parent, cs);
  // The position counts only together with a real size: a request with x = 10 and cx = 0 opens at
  // the toolkit's default place, 800 by 600.
  const bool sized = cs.cx > 0 && cs.cy > 0;
  // A pop-up frame without a caption gets no decoration from the window manager either; an overlapped
  // one always has its caption.
  const bool bare = (cs.style & WS_POPUP) && (cs.style & WS_CAPTION) != WS_CAPTION;
  // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so a pop-up that has only WS_BORDER is
  // still bare.
  const long look = bare ? wxBORDER_NONE : wxDEFAULT_FRAME_STYLE;
  auto* frame = new wxFrame(parent, wxID_ANY, wxString::FromUTF8(text::ToUtf8(m_strTitle.str())),
                            sized ? wxPoint(cs.x, cs.y) : wxDefaultPosition, sized ? wxSize(cs.cx, cs.cy) : wxSize(800, 600),
                            look);
  // The toolkit tells a frame of its activation; the other window is not known here.
  HWND self = HandleOf(frame);
  // The lambda keeps the handle and not the object, so an event that comes after the CFrameWnd is
  // gone finds no window and is just passed on.
  frame->Bind(wxEVT_ACTIVATE, [self](wxActivateEvent& e) {
    if (CWnd* wnd = CWnd::FromHandlePermanent(self)) wnd->SendMessage(WM_ACTIVATE, e.GetActive() ? WA_ACTIVE : WA_INACTIVE);
    e.Skip();
  });
  return frame;
}

LRESULT CFrameWnd::OnActivate(WPARAM state, LPARAM) {
  // The state is the low word only; the high word of WM_ACTIVATE tells whether the window is
  // minimized.
  if (LOWORD(state) != WA_INACTIVE && m_pViewActive && m_pViewActive->m_hWnd) m_pViewActive->SetFocus();
  return 0;
}

BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context) {
  m_nIDHelp = resourceId;
  CString title;
  if (LoadStringResource(title, resourceId)) {
    // The frame's part of the template string is its first field.
    const int newline = title.Find(L'\n');
    // "Editor\nDoc\nText" gives the title "Editor"; a string without a newline is taken whole.
    m_strTitle = newline >= 0 ? title.Left(newline) : title;
  } else if (CWinApp* app = AfxGetApp()) {
    m_strTitle = app->m_pszAppName;
  }
  m_pAccelerators = FindAcceleratorResource(resourceId);
  m_pCreateContext = context;
  m_nMenuResource = resourceId;
  // The frame is created hidden whatever the style says, and ActivateFrame shows it later.
  // OnCreate and CreateWx run on the menu id and title, so both have to be set by now.
  const BOOL created = Create(nullptr, m_strTitle, style & ~WS_VISIBLE, CRect(), parent, 0, context);
  m_pCreateContext = nullptr;
  if (!created) return FALSE;
  // Binding needs the widget and the handle, which exist only after a successful Create.
  BindKeys();
  return TRUE;
}

// The menu bar is there when the frame's creation message arrives, so its handlers may shape it.
void CFrameWnd::BuildMenuBar(UINT resourceId) {
  const MenuTemplate* table = FindMenuResource(resourceId);
  if (!table || m_pMenuBar) return;
  m_pMenuBar = new wxMenuBar;
  for (const MenuItemTemplate& top : *table) {
    auto* menu = new wxMenu;
    for (const MenuItemTemplate& item : top.popup) AppendMenuItems(menu, item);
    m_pMenuBar->Append(menu, wxString::FromUTF8(text::ToUtf8(top.text ? top.text : L"")));
  }
  auto* frame = static_cast<wxFrame*>(GetWx());
  // The wxFrame owns the bar from here on and deletes it, so m_pMenuBar is a borrowed pointer.
  frame->SetMenuBar(m_pMenuBar);
  HWND self = m_hWnd;
  m_menuBar.AttachBar(m_pMenuBar);
  frame->Bind(wxEVT_MENU_OPEN, [self](wxMenuEvent& e) {
    auto* owner = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(self));
    if (owner && e.GetMenu()) {
      CMenu menu;
      menu.Attach(e.GetMenu(), false);
      // The CMenu on the stack outlives the handlers because SendMessage returns only after they
      // ran. The zero high word says that this is no system menu, which OnInitMenuPopup requires
      // before it updates anything.
      owner->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(&menu), MAKELPARAM(owner->PopupIndex(e.GetMenu()), 0));
    }
    e.Skip();
  });
}

// A bar popup's position in the bar, a submenu's in its parent menu.
int CFrameWnd::PopupIndex(wxMenu* popup) const {
  if (const wxMenu* parent = popup->GetParent()) {
    int position = 0;
    for (const wxMenuItem* item : parent->GetMenuItems()) {
      if (item->GetSubMenu() == popup) return position;
      // Separators count too: in a menu of Open, a separator and the submenu Recent, the submenu's
      // position is 2.
      ++position;
    }
    return 0;
  }
  for (size_t i = 0; m_pMenuBar && i < m_pMenuBar->GetMenuCount(); ++i) {
    if (m_pMenuBar->GetMenu(i) == popup) return static_cast<int>(i);
  }
  // An unknown popup gives 0, just as the first one does, so the result does not tell whether the
  // popup was found.
  return 0;
}

CMenu* CFrameWnd::GetMenu() { return m_pMenuBar ? &m_menuBar : nullptr; }

void CFrameWnd::OnInitMenuPopup(CMenu* popup, UINT, BOOL sysMenu) {
  if (popup && !sysMenu) UpdateMenuItems(*popup, *this);
}

// Refreshes the states without a popup being opened, so that GetMenuItemState can then report
// current ones.
void CFrameWnd::UpdateMenus() {
  if (!m_pMenuBar) return;
  for (size_t i = 0; i < m_pMenuBar->GetMenuCount(); ++i) {
    CMenu menu;
    menu.Attach(m_pMenuBar->GetMenu(i), false);
    UpdateMenuItems(menu, *this);
  }
}

UINT CFrameWnd::GetMenuItemState(UINT id) const {
  wxMenuItem* item = m_pMenuBar ? m_pMenuBar->FindItem(WxId(id)) : nullptr;
  // The absent value is 0xFFFFFFFF, which has all flag bits set, so callers must compare with it
  // before they test MF_GRAYED or MF_CHECKED.
  if (!item) return static_cast<UINT>(-1);
  UINT state = item->IsEnabled() ? MF_ENABLED : MF_GRAYED;
  if (item->IsCheckable() && item->IsChecked()) state |= MF_CHECKED;
  return state;
}

UINT CFrameWnd::FindAccelerator(UINT key, bool control, bool shift, bool alt) const {
  if (!m_pAccelerators || !key) return 0;
  for (const AccelTemplate& a : *m_pAccelerators) {
    // The modifiers must match exactly: Ctrl+Shift+S does not fire an entry for Ctrl+S. The flags
    // are bits such as 8 for FCONTROL, hence the comparison with 0 before they meet a bool. The
    // first matching entry wins.
    if (a.key == key && ((a.fVirt & FCONTROL) != 0) == control && ((a.fVirt & FSHIFT) != 0) == shift &&
        ((a.fVirt & FALT) != 0) == alt) {
      return a.cmd;
    }
  }
  return 0;
}

// Keys reach the PreTranslateMessage chain from the focus window up to the frame, whose own filter fires
// its accelerators; what nobody takes goes to the focus window.
void CFrameWnd::BindKeys() {
  HWND self = m_hWnd;
  GetWx()->Bind(wxEVT_CHAR_HOOK, [self](wxKeyEvent& e) {
    auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(self));
    if (!frame) {
      e.Skip();
      return;
    }
    int code = e.GetKeyCode();
    // Letters become upper case, as virtual key codes are: 'a' is 97, and 97 - 97 + 65 gives 65,
    // the code of the A key. F5 lies 4 above WXK_F1 and so becomes VK_F1 + 4. A key outside these
    // ranges travels as 0, for which FindAccelerator finds nothing.
    const UINT key = code >= 'a' && code <= 'z' ? static_cast<UINT>(code - 'a' + 'A')
                     : code > 0 && code < 128  ? static_cast<UINT>(code)
                     : code >= WXK_F1 && code <= WXK_F12 ? VK_F1 + static_cast<UINT>(code - WXK_F1)
                     : code == WXK_DELETE ? VK_DELETE : 0;
    // The message has no room for modifiers and TranslateAccelerator asks GetKeyState for them, so
    // the event's own modifiers are held here while the chain below runs.
    const mfc_detail::HeldModifiers held(e.ControlDown(), e.ShiftDown(), e.AltDown());
    MSG msg{nullptr, WM_KEYDOWN, key, 0};
    bool reachedFrame = false;
    for (wxWindow* w = wxWindow::FindFocus(); w && !reachedFrame; w = w->GetParent()) {
      CWnd* wnd = mfc_detail::Lookup(w);
      if (!wnd) continue;
      msg.hwnd = wnd->m_hWnd;
      // Returning without Skip ends the key here: the toolkit does not deliver it to the focus
      // widget as well.
      if (wnd->PreTranslateMessage(&msg)) return;
      reachedFrame = wnd == frame;
    }
    // Without a focus inside the frame the chain above never came to it.
    msg.hwnd = frame->m_hWnd;
    if (!reachedFrame && frame->PreTranslateMessage(&msg)) return;
    e.Skip();
  });
}

BOOL CFrameWnd::PreTranslateMessage(MSG* msg) { return TranslateAccelerator(msg); }

BOOL CFrameWnd::TranslateAccelerator(MSG* msg) {
  if (!msg || msg->message != WM_KEYDOWN) return FALSE;
  const UINT command = FindAccelerator(static_cast<UINT>(msg->wParam), GetKeyState(VK_CONTROL) < 0,
                                       GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_MENU) < 0);
  if (!command) return FALSE;
  // A high word of 1 marks the command as coming from an accelerator. The key counts as taken even
  // if nobody handles the command.
  SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(command), 1), 0);
  return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT cs) {
  // The menu bar comes before the client, so it is already there while the views are created.
  // Returning -1 makes the creation fail.
  if (m_nMenuResource) BuildMenuBar(m_nMenuResource);
  auto* context = static_cast<CCreateContext*>(cs->lpCreateParams);
  return OnCreateClient(cs, context) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* context) {
  // A frame without a view class is valid and gets an empty client; CreateView treats the same
  // context as a failure.
  if (!context || !context->m_pNewViewClass) return TRUE;
  return CreateView(context) != nullptr;
}

CWnd* CFrameWnd::CreateView(CCreateContext* context, UINT id) {
  if (!context || !context->m_pNewViewClass) return nullptr;
  CObject* object = context->m_pNewViewClass->CreateObject();
  auto* wnd = dynamic_cast<CWnd*>(object);
  if (!wnd) {
    delete object;
    return nullptr;
  }
  if (!wnd->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(), this, id, context)) {
    // An object that still has a handle is tied to its window, so only one that never got a window
    // is deleted here.
    if (!wnd->m_hWnd) delete wnd;
    return nullptr;
  }
  return wnd;
}

void CFrameWnd::SetActiveView(CView* view, BOOL notify) {
  CView* old = m_pViewActive;
  if (old == view) return;
  // The pointer changes before the views are told, so a handler that asks for the active view
  // already gets the new one.
  m_pViewActive = view;
  if (!notify) return;
  if (old) old->OnActivateView(FALSE, view, old);
  if (view) view->OnActivateView(TRUE, view, old);
}

CDocument* CFrameWnd::GetActiveDocument() { return m_pViewActive ? m_pViewActive->GetDocument() : nullptr; }

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* extra, bool probe) {
  // The first taker ends the search, so a view's handler hides the frame's and the application's
  // for the same command.
  if (m_pViewActive && m_pViewActive->OnCmdMsg(nID, nCode, extra, probe)) return TRUE;
  if (CWnd::OnCmdMsg(nID, nCode, extra, probe)) return TRUE;
  CWinApp* app = AfxGetApp();
  return app && app->OnCmdMsg(nID, nCode, extra, probe);
}

void CFrameWnd::RecalcLayout(BOOL) {
  // Moving windows can bring size messages, and OnSize calls this method again; the flag stops
  // such a nested pass.
  if (m_bInRecalcLayout || !m_hWnd) return;
  m_bInRecalcLayout = TRUE;
  CRect r;
  GetClientRect(&r);
  // Bars are placed in the order they were added, and each takes its height from what is left. In
  // a client area 600 high, a top bar of 30 and a bottom bar of 20 sit at 0 and 580, and the pane
  // gets the 550 from 30 on.
  for (CControlBar* bar : m_listControlBars) {
    if (!bar->IsWindowVisible()) continue;
    // A bar that sizes itself lays itself out for the frame's width and applies that layout.
    const CSize size = (bar->m_dwBarStyle & CBRS_SIZE_DYNAMIC)
                           ? bar->CalcDynamicLayout(-1, LM_HORZ | LM_HORZDOCK | LM_COMMIT)
                           : bar->CalcFixedLayout(TRUE, TRUE);
    if (bar->m_dwBarStyle & CBRS_BOTTOM) {
      bar->MoveWindow(r.left, r.bottom - size.cy, r.Width(), size.cy);
      r.bottom -= size.cy;
    } else {
      bar->MoveWindow(r.left, r.top, r.Width(), size.cy);
      r.top += size.cy;
    }
  }
  for (wxWindow* child : GetWx()->GetChildren()) {
    // The toolkit lists top-level windows among the children too; they keep their own place on the
    // screen.
    if (child->GetId() == WxId(AFX_IDW_PANE_FIRST) && !child->IsTopLevel()) {
      child->SetSize(r.left, r.top, r.Width(), r.Height());
    }
  }
  m_bInRecalcLayout = FALSE;
}

void CFrameWnd::OnSize(UINT, int, int) { RecalcLayout(); }

void CFrameWnd::ActivateFrame(int cmdShow) {
  ShowWindow(cmdShow == -1 ? SW_SHOW : cmdShow);
  RecalcLayout();
}

void CFrameWnd::OnUpdateFrameTitle(BOOL addToTitle) {
  CDocument* doc = GetActiveDocument();
  CString title = m_strTitle;
  // With the frame title "Editor" and the document "notes" the result is "Editor - notes", or
  // "notes - Editor" with FWS_PREFIXTITLE, which has no effect without FWS_ADDTOTITLE. m_strTitle
  // itself stays unchanged, so repeated calls do not pile up names.
  if (addToTitle && (GetStyle() & FWS_ADDTOTITLE) && doc && !doc->GetTitle().IsEmpty()) {
    title = (GetStyle() & FWS_PREFIXTITLE) ? doc->GetTitle() + L" - " + m_strTitle : m_strTitle + L" - " + doc->GetTitle();
  }
  if (auto* top = m_hWnd ? dynamic_cast<wxFrame*>(GetWx()) : nullptr) top->SetTitle(wxString::FromUTF8(text::ToUtf8(title.str())));
}

void CFrameWnd::InitialUpdateFrame(CDocument* doc, BOOL makeVisible) {
  // A view that is already active stays so; otherwise the search takes a direct child with the
  // first pane's id.
  if (!m_pViewActive) {
    for (wxWindow* child : GetWx()->GetChildren()) {
      if (auto* view = dynamic_cast<CView*>(CWnd::FromHandlePermanent(HandleOf(child)));
          view && child->GetId() == WxId(AFX_IDW_PANE_FIRST)) {
        SetActiveView(view);
      }
    }
  }
  if (doc) {
    // The loop runs over a copy, so a view that joins or leaves the document in OnInitialUpdate
    // does not disturb it.
    const std::vector<CView*> views = doc->Views();
    for (CView* view : views) view->OnInitialUpdate();
  }
  if (makeVisible) ActivateFrame();
  OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::AddControlBar(CControlBar* bar) { m_listControlBars.push_back(bar); }

void CFrameWnd::RemoveControlBar(CControlBar* bar) {
  std::erase(m_listControlBars, bar);
  // A bar removed during preview must leave this list as well, or the end of the preview would
  // show it through a stale pointer.
  std::erase(m_hiddenForPreview, bar);
}

CControlBar* CFrameWnd::GetControlBar(UINT id) const {
  for (CControlBar* bar : m_listControlBars) {
    if (static_cast<UINT>(bar->GetDlgCtrlID()) == id) return bar;
  }
  return nullptr;
}

void CFrameWnd::SetMessageText(const wchar_t* text) {
  m_strMessageText = text ? text : L"";
  // The cast gives null both for a missing bar and for one of another class; the text is then only
  // kept.
  if (auto* bar = dynamic_cast<CStatusBar*>(GetControlBar(AFX_IDW_STATUS_BAR))) bar->SetPaneText(0, m_strMessageText);
}

void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL) {
  if (!bar) return;
  bar->ShowWindow(show ? SW_SHOW : SW_HIDE);
  RecalcLayout();
}

void CFrameWnd::OnIdleUpdateCmdUI() {
  for (CControlBar* bar : m_listControlBars) {
    if (bar->IsWindowVisible()) bar->OnUpdateCmdUI(this, TRUE);
  }
}

LRESULT CFrameWnd::OnIdleUpdateCmdUIMessage(WPARAM, LPARAM) {
  OnIdleUpdateCmdUI();
  return 0;
}

void CFrameWnd::OnSetPreviewMode(BOOL preview, CPrintPreviewState*) {
  // A second entry would clear the list while the bars are already hidden, and leaving would then
  // bring none of them back.
  if (preview == m_bPreviewMode) return;
  m_bPreviewMode = preview;
  if (preview) {
    m_hiddenForPreview.clear();
    for (CControlBar* bar : m_listControlBars) {
      // Only bars hidden by the preview are remembered, so one that was hidden before stays hidden
      // afterwards.
      if (!bar->IsWindowVisible()) continue;
      bar->ShowWindow(SW_HIDE);
      m_hiddenForPreview.push_back(bar);
    }
  } else {
    for (CControlBar* bar : m_hiddenForPreview) bar->ShowWindow(SW_SHOW);
    m_hiddenForPreview.clear();
  }
  RecalcLayout();
}

void CFrameWnd::OnClose() {
  CDocument* doc = GetActiveDocument();
  if (doc && !doc->CanCloseFrame(this)) return;
  CWinApp* app = AfxGetApp();
  if (app && app->m_pMainWnd == this && app->m_pDocManager) {
    // Closing the main window closes the documents, and with them their frames.
    HWND self = m_hWnd;
    // This call can delete the frame object, since PostNcDestroy does so, hence the handle copied
    // beforehand. No member may be touched until the lookup below has found this frame again.
    app->m_pDocManager->CloseAllDocuments(FALSE);
    // The frame may be gone with its document already.
    if (CWnd::FromHandlePermanent(self) == this) DestroyWindow();
    return;
  }
  DestroyWindow();
}

void CFrameWnd::OnDestroy() {
  CWinApp* app = AfxGetApp();
  if (app && app->m_pMainWnd == this) app->m_pMainWnd = nullptr;
  m_pViewActive = nullptr;
}
