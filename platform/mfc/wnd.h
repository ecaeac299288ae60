// CWnd: a window with an id and a handle over a wxWidgets window; messages reach it through its
// message map (sent at once, or posted for later), with timers by id, mouse capture and notifications.
#pragma once

#include <map>
#include <memory>

#include "platform/mfc/cmd_target.h"
#include "platform/mfc/modal_loop.h"
#include "platform/win/cstring.h"
#include "platform/gdi/gdi_types.h"
#include "platform/win/rect.h"
#include "platform/wxui/wx_handles.h"  // HWND, WxWindowOf, HandleOf

class wxWindow;
class wxTimer;
namespace gdi {
class ImageTarget;
}
class CDC;
class CFont;
class CFrameWnd;
struct CCreateContext;


// Window styles the framework reads; the others are kept for the classes that ask for them.
inline constexpr DWORD WS_OVERLAPPED = 0x00000000, WS_POPUP = 0x80000000, WS_CHILD = 0x40000000,
                       WS_VISIBLE = 0x10000000, WS_DISABLED = 0x08000000, WS_CLIPCHILDREN = 0x02000000,
                       WS_CAPTION = 0x00C00000, WS_BORDER = 0x00800000, WS_DLGFRAME = 0x00400000, WS_VSCROLL = 0x00200000,
                       WS_HSCROLL = 0x00100000, WS_SYSMENU = 0x00080000, WS_THICKFRAME = 0x00040000,
                       WS_GROUP = 0x00020000, WS_TABSTOP = 0x00010000, WS_MINIMIZEBOX = 0x00020000,
                       WS_MAXIMIZEBOX = 0x00010000,
                       WS_OVERLAPPEDWINDOW = 0x00CF0000;
inline constexpr int SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOWMAXIMIZED = 3, SW_SHOW = 5, SW_MINIMIZE = 6, SW_SHOWNA = 8,
                    SW_RESTORE = 9;

struct CREATESTRUCT {
  void* lpCreateParams;
  HWND hwndParent;
  UINT_PTR hMenu;  // a child's id
  int cy, cx, y, x;
  DWORD style;
  const wchar_t* lpszName;
  DWORD dwExStyle;
};
using LPCREATESTRUCT = CREATESTRUCT*;

// SetWindowPos flags; the z-order ones are accepted and have no effect here.
inline constexpr UINT SWP_NOSIZE = 0x1, SWP_NOMOVE = 0x2, SWP_NOZORDER = 0x4, SWP_NOREDRAW = 0x8,
                      SWP_NOACTIVATE = 0x10, SWP_FRAMECHANGED = 0x20, SWP_SHOWWINDOW = 0x40,
                      SWP_HIDEWINDOW = 0x80, SWP_NOOWNERZORDER = 0x200;
// RedrawWindow flags: RDW_FRAME repaints the border of a window that has one.
inline constexpr UINT RDW_INVALIDATE = 0x1, RDW_ERASE = 0x4, RDW_ALLCHILDREN = 0x80, RDW_UPDATENOW = 0x100,
                      RDW_FRAME = 0x400;

// WM_NCCALCSIZE: rgrc[0] comes as the window rectangle (parent client pixels) and goes back as the
// client rectangle.
// WM_GETMINMAXINFO: the limits a top-level window's placement keeps, in pixels, which the window may
// change. ptMaxSize and ptMaxPosition are the maximised window's; the tracking sizes bound every size.
struct MINMAXINFO {
  POINT ptReserved;
  POINT ptMaxSize;
  POINT ptMaxPosition;
  POINT ptMinTrackSize;
  POINT ptMaxTrackSize;
};

struct NCCALCSIZE_PARAMS {
  RECT rgrc[3];
  void* lppos;
};

struct MSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

class CWnd : public CCmdTarget {
  VZ_DECLARE_DYNAMIC(CWnd)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CWnd();
  // A window still alive is destroyed with its object.
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND m_hWnd = nullptr;
  HWND GetSafeHwnd() const { return m_hWnd; }
  wxWindow* GetWx() const { return WxWindowOf(m_hWnd); }
  operator HWND() const { return m_hWnd; }

  // The object of a window: the one that made or attached it, else a wrapper that lives as long as the
  // window (for windows made elsewhere, such as a host program's). Null for a null handle.
  static CWnd* FromHandle(HWND h);
  static CWnd* FromHandlePermanent(HWND h);

  // Makes the window: PreCreateWindow, the wxWidgets window, then WM_CREATE (-1 destroys it again).
  virtual BOOL Create(const wchar_t* className, const wchar_t* windowName, DWORD style, const RECT& rect,
                      CWnd* parent, UINT id, CCreateContext* context = nullptr);
  // The same with an extended style, which nothing here reads.
  BOOL CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style, const RECT& rect,
                CWnd* parent, UINT id) {
    return Create(className, windowName, style, rect, parent, id);
  }
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs) { return TRUE; }
  // Runs WM_DESTROY and WM_NCDESTROY for the window and its children before this returns.
  virtual BOOL DestroyWindow();
  // After the last message of the window; views and frames delete themselves here.
  virtual void PostNcDestroy() {}

  // Binds an existing window (a control of a dialog, a host program's window) to this object.
  BOOL Attach(HWND h);
  HWND Detach();
  BOOL SubclassWindow(HWND h) { return Attach(h); }
  BOOL SubclassDlgItem(UINT id, CWnd* parent);

  // Messages.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  // Runs the message later on the interface thread, when the window still exists then and its
  // PreTranslateMessage does not swallow it.
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // WM_COMMAND: low word the id, high word the notification code, lParam the control's handle.
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  // WM_NOTIFY: lParam points to an NMHDR-headed record; the handler's answer goes to result.
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
  // A message the parent got about this control (WM_DRAWITEM of an owner-drawn one) and did not handle
  // itself; TRUE when the control did.
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) { return FALSE; }
  // Sees a keyboard message before the accelerators and the window do, and a posted message before the
  // window does; TRUE swallows it.
  virtual BOOL PreTranslateMessage(MSG* msg) { return FALSE; }

  // The window's own modal wait: returns the result EndModalLoop gave (-1 when none), with the interface
  // alive and no other window disabled. In a run without a user the wait is not entered: the window is
  // destroyed at once, as if it had been dismissed.
  int RunModalLoop(DWORD flags = 0);
  void EndModalLoop(int result);

  // Timers by id; a running timer of the same id is replaced.
  UINT_PTR SetTimer(UINT_PTR id, UINT elapse, void* unused = nullptr);
  BOOL KillTimer(UINT_PTR id);
  // The period of the running timer of that id in milliseconds; 0 when none runs.
  UINT GetTimerInterval(UINT_PTR id) const;

  CWnd* SetCapture();
  static CWnd* GetCapture();

  // Children and family.
  CWnd* GetDlgItem(int id) const;
  int GetDlgCtrlID() const;
  int SetDlgCtrlID(int id);
  CWnd* GetParent() const;
  CFrameWnd* GetParentFrame() const;
  CWnd* GetTopLevelParent() const;
  BOOL IsChild(const CWnd* wnd) const;

  // The controls of a dialog-like window by id.
  LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  void SetDlgItemText(int id, const wchar_t* text);
  int GetDlgItemText(int id, CString& text) const;
  void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
  // The control's text read as a decimal number; *translated (when given) says whether it was one.
  UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
  void CheckDlgButton(int id, UINT check);
  UINT IsDlgButtonChecked(int id) const;
  // Checks the one button and unchecks the others of first..last.
  void CheckRadioButton(int first, int last, int checked);
  // The id of the first checked button of first..last; 0 when none is.
  int GetCheckedRadioButton(int first, int last) const;

  // Dialog-style keys for any window holding controls: Tab and Shift+Tab move the focus between the
  // visible, enabled WS_TABSTOP controls in their order, Enter presses the default button and Escape
  // sends IDCANCEL. TRUE when the message was such a key and is done.
  BOOL IsDialogMessage(MSG* msg);
  // The tab stop after (or before) control among this window's descendants, wrapping round; null when
  // there is none. A null control starts from the focus.
  CWnd* GetNextDlgTabItem(CWnd* control, BOOL previous = FALSE) const;

  // Geometry, in client or screen pixels.
  void GetClientRect(LPRECT rect) const;
  void GetWindowRect(LPRECT rect) const;
  void ClientToScreen(LPPOINT p) const;
  void ScreenToClient(LPPOINT p) const;
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
  // Moves and sizes the window unless the flags say not to; a top-level window's size stays within the
  // tracking sizes its WM_GETMINMAXINFO answers. SWP_FRAMECHANGED asks WM_NCCALCSIZE for the
  // client rectangle again, and a window whose answer leaves a border gets a frame for it that
  // WM_NCPAINT paints and whose mouse comes as WM_NCHITTEST and the WM_NC mouse messages.
  BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
  BOOL RedrawWindow(LPCRECT update = nullptr, void* region = nullptr, UINT flags = RDW_INVALIDATE | RDW_ERASE);
  // The window's shape: only the region's pixels (window coordinates) show and take the mouse; a null
  // region gives the whole window back. The window owns the region from then on and deletes it with
  // the next one or with itself. Redraw repaints the window. Non-zero on success.
  int SetWindowRgn(HRGN region, BOOL redraw);
  // Copies the shape into region (made by the caller): its type, or ERROR when the window has none.
  int GetWindowRgn(HRGN region) const;

  // State.
  BOOL ShowWindow(int command);
  BOOL IsWindowVisible() const;
  // A top-level window minimised or maximised as the toolkit knows it; FALSE for any other window.
  BOOL IsIconic() const;
  BOOL IsZoomed() const;
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  CWnd* SetFocus();
  static CWnd* GetFocus();
  // The window's top-level window raised and activated, so its keys go to it; the toolkit asks the
  // window manager, which may decline. SetActiveWindow answers the top-level window active before.
  BOOL SetForegroundWindow();
  CWnd* SetActiveWindow();
  void SetWindowText(const wchar_t* text);
  void GetWindowText(CString& text) const;
  CString GetWindowTextString() const;
  BOOL IsWindow() const { return m_hWnd != nullptr; }
  // The font the window's text shows in: the toolkit window takes its face, height, weight, italic and
  // underline. Not owned: it must outlive its use here. GetFont answers the font set, else one that
  // describes the window's own (a dialog's is its template font), owned by the window.
  virtual void SetFont(CFont* font, BOOL redraw = TRUE);
  virtual CFont* GetFont() const;

  // Painting.
  void Invalidate(BOOL erase = TRUE);
  void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
  void UpdateWindow();

  DWORD GetStyle() const { return m_dwStyle; }
  // Takes the remove bits out of the style and puts the add bits in; TRUE when the style changed. The
  // style is what the framework reads: the toolkit's window keeps its look.
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);

  // Makes the child windows that exist when tips are first enabled tools: when the pointer enters one,
  // this window is asked for its tip with TTN_NEEDTEXTW (the tool given by its window) and the child
  // shows the answer. FALSE takes the tips away again.
  BOOL EnableToolTips(BOOL enable = TRUE);

  // The picture of the client area that the window paints from, when it keeps one: drawing outside the
  // paint handler (CClientDC) goes there, and PresentBackBuffer shows it without repainting the content.
  virtual std::shared_ptr<gdi::ImageTarget> GetBackBuffer() { return nullptr; }
  virtual void PresentBackBuffer() {}

 protected:
  // The default answers of a control-colour request (no brush: the control draws its own way) and of a
  // background erase (the window's background colour over the client area, TRUE).
  HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
  BOOL OnEraseBkgnd(CDC* dc);
  // The wxWidgets window this class stands on; the base makes a plain window that this object paints.
  virtual wxWindow* CreateWx(wxWindow* parent, const CREATESTRUCT& cs);
  // Told when the window's content was declared out of date.
  virtual void OnInvalidate() {}
  // Where the framework's events go: an own window gets paint, size, mouse, keys and focus as messages; a
  // native control only its notifications.
  void BindEvents(bool ownWindow);
  // True for a wrapper that goes with its window, which the window's end deletes.
  virtual bool GoesWithItsWindow() const { return m_bTemporary; }

  DWORD m_dwStyle = 0;

 private:
  friend struct WndEvents;
  void OnWxDestroyed();
  void DetachTree();

  std::map<UINT_PTR, std::unique_ptr<wxTimer>> m_timers;
  CModalLoop m_modalLoop;
  int m_nLoopResult = -1;
  bool m_bTemporary = false;  // a wrapper of a window made elsewhere, deleted with the window
  bool m_bToolTips = false;
  bool m_bToolTipsBound = false;  // the children's enter handlers are in place
  CFont* m_pSetFont = nullptr;
  HRGN m_hWindowRgn = nullptr;  // the shape SetWindowRgn gave, owned
  mutable std::unique_ptr<CFont> m_ownFont;  // what GetFont answers when no font was set
};

// WM_CREATE's creation context: what a frame makes its view from.
class CDocument;
class CView;
struct CCreateContext {
  const CRuntimeClass* m_pNewViewClass = nullptr;
  CDocument* m_pCurrentDoc = nullptr;
  class CDocTemplate* m_pNewDocTemplate = nullptr;
  CView* m_pLastView = nullptr;
  CFrameWnd* m_pCurrentFrame = nullptr;
};

BOOL ReleaseCapture();
