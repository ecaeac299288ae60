// CWnd: handles, creation and destruction, messages, timers, capture, children and geometry.
#include "platform/mfc/wnd.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include <wx/app.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/objects.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/control_factory.h"
#include "platform/mfc/control_notify.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/non_client_frame.h"
#include "platform/mfc/wnd_private.h"
#include "platform/text/encoding.h"

// Gives window objects the Win32 message and geometry calls on top of wxWidgets windows. A map
// from wxWidgets window to object ties the two together: Attach enters a pair, Detach removes it,
// and handle lookups go through it. A sent message runs at once through WindowProc and OnWndMsg to
// the message map, and falls to DefWindowProc when nothing there takes it. Destruction first tells
// the objects, parent and children, and only then removes the wxWidgets window. Geometry calls act
// on the border frame instead of the bare window where there is one.
VZ_IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

namespace mfc_detail {
namespace {
// A static inside the function is built at first use, so the map is ready whichever caller comes
// first.
std::unordered_map<wxWindow*, CWnd*>& Windows() {
  static std::unordered_map<wxWindow*, CWnd*> windows;
  return windows;
}
}  // namespace

CWnd* Lookup(wxWindow* window) {
  auto it = Windows().find(window);
  return it == Windows().end() ? nullptr : it->second;
}
// A window has at most one object: mapping it again replaces the earlier entry.
void Map(wxWindow* window, CWnd* wnd) { Windows()[window] = wnd; }
void Unmap(wxWindow* window) { Windows().erase(window); }

}  // namespace mfc_detail

namespace {

// Sends WM_TIMER to its window on the interface thread.
class WndTimer : public wxTimer {
 public:
  WndTimer(CWnd* wnd, UINT_PTR id) : m_wnd(wnd), m_id(id) {}
  void Notify() override { m_wnd->SendMessage(WM_TIMER, m_id, 0); }

 private:
  // Not owned. The window owns its timers in m_timers, and DetachTree clears them before the
  // object can go, so the pointer outlives its use.
  CWnd* m_wnd;
  UINT_PTR m_id;
};

// The window that stands for the control among its siblings: its frame when it has one.
wxWindow* Outer(wxWindow* window) {
  if (mfc_detail::NonClientFrame* frame = mfc_detail::FrameOf(window)) return frame;
  return window;
}

}  // namespace

namespace mfc_detail {
CWnd* g_capture = nullptr;
}  // namespace mfc_detail
using mfc_detail::g_capture;

const CMessageMap* CWnd::GetThisMessageMap() {
  // CWnd adds no entries of its own; the search simply goes on to CCmdTarget's map.
  static const CMessageMap map{CCmdTarget::GetThisMessageMap(), {}};
  return &map;
}

CWnd::CWnd() = default;

// Virtual calls made from here reach CWnd's own versions, because the derived part is already
// gone. A class that must handle WM_DESTROY itself has to destroy its window earlier.
CWnd::~CWnd() {
  if (m_hWnd) DestroyWindow();
  if (m_hWindowRgn) DeleteObject(m_hWindowRgn);
}

CWnd* CWnd::FromHandlePermanent(HWND h) { return h ? mfc_detail::Lookup(WxWindowOf(h)) : nullptr; }

// Answers an object for any non-null handle. A window without one gets a temporary wrapper, which
// Attach maps, so the next call finds the same wrapper. The caller must not delete it: DetachTree
// does when the window goes.
CWnd* CWnd::FromHandle(HWND h) {
  if (!h) return nullptr;
  if (CWnd* known = FromHandlePermanent(h)) return known;
  auto* wrapper = new CWnd;
  wrapper->m_bTemporary = true;
  wrapper->Attach(h);
  return wrapper;
}

wxWindow* CWnd::CreateWx(wxWindow* parent, const CREATESTRUCT& cs) {
  if ((cs.style & WS_POPUP) && !(cs.style & WS_CHILD)) return mfc_detail::CreatePopupWx(parent, cs);
  // wxWANTS_CHARS lets keys such as Tab and Enter reach the window instead of being used for
  // dialog navigation.
  long style = wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS;
  if (cs.style & WS_HSCROLL) style |= wxHSCROLL;
  if (cs.style & WS_VSCROLL) style |= wxVSCROLL;
  if (cs.style & WS_BORDER) style |= wxBORDER_SIMPLE;
  auto* window = new wxWindow(parent, WxId(static_cast<UINT>(cs.hMenu)), wxPoint(cs.x, cs.y), wxSize(cs.cx, cs.cy), style);
  // The view paints every pixel itself, from a back buffer.
  window->SetBackgroundStyle(wxBG_STYLE_PAINT);
  return window;
}

BOOL CWnd::Create(const wchar_t*, const wchar_t* windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  CCreateContext* context) {
  // The fields run height before width and y before x. A rect of left 10, top 20, right 110,
  // bottom 70 gives 50, 100, 20, 10.
  CREATESTRUCT cs{context,  parent ? parent->m_hWnd : nullptr,
                  id,       rect.bottom - rect.top,
                  rect.right - rect.left,
                  rect.top, rect.left,
                  style,    windowName,
                  0};
  // PreCreateWindow may change the structure, so from here on the style, name and place are read
  // from cs, not from the arguments.
  if (!PreCreateWindow(cs)) return FALSE;
  wxWindow* window = CreateWx(parent ? parent->GetWx() : nullptr, cs);
  if (!window) return FALSE;
  // Set before Attach, which replaces it when the window carries a template style.
  m_dwStyle = cs.style;
  if (cs.lpszName && *cs.lpszName) window->SetLabel(text::ToUtf8(cs.lpszName));
  Attach(HandleOf(window));
  BindEvents(true);
  // The object is attached and its events bound by now, so a WM_CREATE handler can already use the
  // window. An answer of -1 refuses it; DestroyWindow may then delete this object, so no member is
  // touched afterwards.
  if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow();
    return FALSE;
  }
  if (!(cs.style & WS_DISABLED)) window->Enable();
  window->Show((cs.style & WS_VISIBLE) != 0);
  return TRUE;
}

// Refuses a null handle and an object that already has a window; a caller that wants to switch
// windows must Detach first.
BOOL CWnd::Attach(HWND h) {
  if (!h || m_hWnd) return FALSE;
  m_hWnd = h;
  mfc_detail::Map(GetWx(), this);
  if (DWORD style = TemplateStyleOf(GetWx())) m_dwStyle = style;
  // Only a temporary wrapper binds its events here. Create and SubclassDlgItem bind after Attach
  // themselves, each with its own argument.
  if (!m_bTemporary) return TRUE;
  BindEvents(false);
  return TRUE;
}

// Breaks the tie without destroying anything: the window lives on and its handle goes back to the
// caller.
HWND CWnd::Detach() {
  HWND h = m_hWnd;
  if (h) mfc_detail::Unmap(WxWindowOf(h));
  m_hWnd = nullptr;
  return h;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  CWnd* current = parent ? parent->GetDlgItem(static_cast<int>(id)) : nullptr;
  if (!current) return FALSE;
  // Read before Detach, which clears it.
  HWND h = current->m_hWnd;
  // The plain wrapper the dialog made gives the control up to the program's class.
  current->Detach();
  // Once detached, the old object is out of DetachTree's reach, so one that goes with its window
  // has to be deleted here.
  if (current->GoesWithItsWindow()) delete current;
  if (!Attach(h)) return FALSE;
  BindEvents(false);
  return TRUE;
}

namespace {
// Tells the objects among the window's descendants, looking through windows that have none (a book
// control between a sheet and its pages).
void DetachDescendants(wxWindow* window, void (*detach)(CWnd&)) {
  // The search stops at the first object on each branch, because that object's own DetachTree
  // carries on below it.
  for (wxWindow* child : window->GetChildren()) {
    if (CWnd* wnd = mfc_detail::Lookup(child)) detach(*wnd);
    else DetachDescendants(child, detach);
  }
}
}  // namespace

// WM_DESTROY reaches a window before its children and WM_NCDESTROY after them, as the objects expect.
void CWnd::DetachTree() {
  // Kept in a local, since the capture check below needs the window and Detach clears the handle.
  wxWindow* window = GetWx();
  SendMessage(WM_DESTROY);
  DetachDescendants(window, [](CWnd& child) { child.DetachTree(); });
  SendMessage(WM_NCDESTROY);
  // Clearing the map destroys the timers, which stops them, so no WM_TIMER reaches an object
  // without a window.
  m_timers.clear();
  if (m_hWindowRgn) {
    DeleteObject(m_hWindowRgn);
    m_hWindowRgn = nullptr;
  }
  // The capture is dropped without WM_CAPTURECHANGED, as this window has already had its last
  // message.
  if (g_capture == this) {
    g_capture = nullptr;
    if (window->HasCapture()) window->ReleaseMouse();
  }
  // Detaching comes before the delete, so the destructor finds no handle and does not start the
  // destruction again. PostNcDestroy is last because a derived class may delete the object there.
  Detach();
  if (m_bTemporary) {
    delete this;
    return;
  }
  PostNcDestroy();
}

// Tells the objects only; unlike DestroyWindow it does not delete the wxWidgets window.
void CWnd::OnWxDestroyed() { DetachTree(); }

BOOL CWnd::DestroyWindow() {
  wxWindow* window = GetWx();
  if (!window) return FALSE;
  // Asked before DetachTree, after which only the locals may be used.
  const bool topLevel = window->IsTopLevel();
  DetachTree();  // may delete this
  // A top-level window goes at the next idle time, as wxWidgets wants; its objects are already told.
  if (topLevel) {
    window->Hide();
    window->Destroy();
  } else {
    // Deleting the border frame takes the window inside it along, as wxWidgets parents delete
    // their children.
    delete Outer(window);
  }
  return TRUE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) { return WindowProc(message, wParam, lParam); }

// The handle is queued, not the object. If the window is gone when the message's turn comes, the
// lookup finds nothing and the message is dropped. Anything lParam points to must live until then.
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!m_hWnd || !wxTheApp) return FALSE;
  HWND h = m_hWnd;
  // As a message loop does, the window's filter sees the queued message first and may swallow it.
  wxTheApp->CallAfter([h, message, wParam, lParam] {
    CWnd* wnd = FromHandlePermanent(h);
    if (!wnd) return;
    MSG queued{h, message, wParam, lParam};
    if (!wnd->PreTranslateMessage(&queued)) wnd->SendMessage(message, wParam, lParam);
  });
  return TRUE;
}

// Whether a message was handled is told by OnWndMsg's return value, not by the result: a handler
// that answers 0 still keeps DefWindowProc from running.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_COMMAND) return OnCommand(wParam, lParam);
  if (message == WM_NOTIFY) return OnNotify(wParam, lParam, result);
  MessageCall call{message, wParam, lParam, 0};
  auto matches = [message](const MessageMapEntry& e) {
    if (e.kind != MessageMapEntry::Kind::kMessage) return false;
    // The number is read through the pointer at each dispatch, because registered messages get
    // theirs at run time. Zero means not registered yet and must not match.
    if (e.registered) return *e.registered != 0 && *e.registered == message;
    // A single WM_CTLCOLOR entry serves the whole family of colour messages.
    return e.code == message || (e.code == WM_CTLCOLOR && IsCtlColorMessage(message));
  };
  if (DispatchEntries(matches, 0, call, nullptr, false)) {
    *result = call.result;
    return TRUE;
  }
  // Unless the parent draws its owner-drawn control itself, the control's own class does.
  if (message == WM_DRAWITEM && lParam) {
    // The control must be another object than this one, or it would be handed its own message
    // back.
    CWnd* control = FromHandlePermanent(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem);
    return control && control != this && control->OnChildNotify(message, wParam, lParam, result);
  }
  return FALSE;
}

// The kinds follow the order of the colour messages, so adding one gives its message:
// CTLCOLOR_STATIC is 6, and 0x132 + 6 is 0x138, WM_CTLCOLORSTATIC.
HBRUSH CWnd::OnCtlColor(CDC* dc, CWnd* control, UINT kind) {
  return reinterpret_cast<HBRUSH>(DefWindowProc(WM_CTLCOLORMSGBOX + kind, reinterpret_cast<WPARAM>(dc),
                                                reinterpret_cast<LPARAM>(control ? control->m_hWnd : nullptr)));
}

BOOL CWnd::OnEraseBkgnd(CDC* dc) { return DefWindowProc(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) != 0; }

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) DestroyWindow();
  if (message == WM_ERASEBKGND) {
    // The class background: the window's own colour over the client area.
    auto* dc = reinterpret_cast<CDC*>(wParam);
    // wParam carries a CDC pointer, as CPaintDC and OnEraseBkgnd pass it, not a device handle. An
    // answer of 0 means nothing was erased.
    if (!dc || !GetWx()) return 0;
    CRect client;
    GetClientRect(&client);
    const wxColour colour = GetWx()->GetBackgroundColour();
    dc->FillSolidRect(&client, RGB(colour.Red(), colour.Green(), colour.Blue()));
    return 1;
  }
  if (message == WM_NCHITTEST) {
    // The point comes in screen coordinates as signed halves, so positions left of or above the
    // main screen stay negative. The right and bottom edges are outside: in a client 100 wide, x
    // 99 hits and 100 does not.
    CPoint p(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    ScreenToClient(&p);
    CRect client;
    GetClientRect(&client);
    return client.PtInRect(p) ? HTCLIENT : HTNOWHERE;
  }
  // The answer is optional, so a control that handled the message with 0 differs from one that did
  // not handle it.
  if (auto answer = mfc_detail::NativeControlMessage(GetWx(), message, wParam, lParam)) return *answer;
  return 0;
}

namespace {

// Asks whether a command is enabled without touching any menu or bar.
class EnabledQuery : public CCmdUI {
 public:
  void Enable(BOOL on) override {
    m_bEnableChanged = TRUE;
    m_bEnabled = on;
  }
  void SetCheck(int) override {}
  void SetText(const wchar_t*) override {}
  // Starts TRUE, so the command counts as enabled unless the update calls Enable(FALSE).
  BOOL m_bEnabled = TRUE;
};

}  // namespace

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The low word is the command, the high word the notification code: 0x00010064 is command 100
  // with code 1, an accelerator; a menu item has code 0.
  const UINT id = LOWORD(wParam);
  const UINT code = HIWORD(wParam);
  // A menu item or an accelerator (no control handle) runs only while its command is enabled.
  if (lParam == 0 && code <= 1) {
    EnabledQuery query;
    query.m_nID = id;
    query.DoUpdate(this, TRUE);
    // A disabled command is reported as handled, so it ends here without running.
    if (!query.m_bEnabled) return TRUE;
    // Menu and accelerator both go out as CN_COMMAND, so one handler serves both.
    return OnCmdMsg(id, CN_COMMAND, nullptr);
  }
  // A control's notification keeps its own code and skips the enabled check.
  return OnCmdMsg(id, static_cast<int>(code), nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (!header) return FALSE;
  MessageCall call{WM_NOTIFY, 0, lParam, 0};
  const UINT id = static_cast<UINT>(header->idFrom);
  auto matches = [header, id](const MessageMapEntry& e) {
    // An entry covers a range of control ids, both ends included, for one notification code.
    return e.kind == MessageMapEntry::Kind::kNotify && e.code == header->code && id >= e.firstId && id <= e.lastId;
  };
  if (!DispatchEntries(matches, id, call, nullptr, false)) return FALSE;
  *result = call.result;
  return TRUE;
}

// The callback argument is ignored; ticks arrive as WM_TIMER. A running timer with the same id is
// replaced only after the new one has started, so a failed start leaves it going.
UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void*) {
  if (!m_hWnd) return 0;
  auto timer = std::make_unique<WndTimer>(this, id);
  if (!timer->Start(static_cast<int>(elapse))) return 0;
  m_timers[id] = std::move(timer);
  return id;
}

// Erasing the entry destroys the timer, which stops it.
BOOL CWnd::KillTimer(UINT_PTR id) { return m_timers.erase(id) ? TRUE : FALSE; }

UINT CWnd::GetTimerInterval(UINT_PTR id) const {
  const auto timer = m_timers.find(id);
  return timer == m_timers.end() ? 0 : static_cast<UINT>(timer->second->GetInterval());
}

CWnd* CWnd::SetCapture() {
  CWnd* previous = g_capture;
  // A window that already holds the capture is not captured again, since wxWidgets expects one
  // release for each capture.
  if (!m_hWnd || previous == this) return previous;
  // The old holder lets go first and hears WM_CAPTURECHANGED. This also clears g_capture, so the
  // new holder is recorded only afterwards.
  if (previous) ReleaseCapture();
  GetWx()->CaptureMouse();
  g_capture = this;
  return previous;
}

CWnd* CWnd::GetCapture() { return g_capture; }

BOOL ReleaseCapture() {
  CWnd* holder = g_capture;
  if (!holder) return FALSE;
  // Cleared before the holder is told, so a handler that calls ReleaseCapture again gets FALSE
  // instead of looping.
  g_capture = nullptr;
  if (holder->GetWx() && holder->GetWx()->HasCapture()) holder->GetWx()->ReleaseMouse();
  // The window that loses the capture hears it, whoever took it away.
  holder->SendMessage(WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

CWnd* CWnd::GetDlgItem(int id) const {
  if (!m_hWnd) return nullptr;
  wxWindow* child = GetWx()->FindWindow(WxId(static_cast<UINT>(id)));
  // FindWindow looks at the window itself before its descendants, and a window is not its own
  // item.
  if (!child || child == GetWx()) return nullptr;
  return FromHandle(HandleOf(child));
}

int CWnd::GetDlgCtrlID() const { return m_hWnd ? static_cast<int>(IdOfWx(GetWx()->GetId())) : 0; }

int CWnd::SetDlgCtrlID(int id) {
  if (!m_hWnd) return 0;
  const int previous = static_cast<int>(IdOfWx(GetWx()->GetId()));
  GetWx()->SetId(WxId(static_cast<UINT>(id)));
  return previous;
}

CWnd* CWnd::GetParent() const {
  wxWindow* parent = m_hWnd ? mfc_detail::LogicalParent(GetWx()) : nullptr;
  return parent ? FromHandle(HandleOf(parent)) : nullptr;
}

// Starts at the parent, so a frame does not count as its own parent frame. Windows without an
// object are passed over.
CFrameWnd* CWnd::GetParentFrame() const {
  if (!m_hWnd) return nullptr;
  for (wxWindow* w = GetWx()->GetParent(); w; w = w->GetParent()) {
    if (auto* frame = dynamic_cast<CFrameWnd*>(mfc_detail::Lookup(w))) return frame;
  }
  return nullptr;
}

CWnd* CWnd::GetTopLevelParent() const {
  if (!m_hWnd) return nullptr;
  return FromHandle(HandleOf(wxGetTopLevelParent(GetWx())));
}

// Counts descendants at any depth, but not the window itself.
BOOL CWnd::IsChild(const CWnd* wnd) const {
  if (!m_hWnd || !wnd || !wnd->m_hWnd) return FALSE;
  for (wxWindow* w = wnd->GetWx()->GetParent(); w; w = w->GetParent()) {
    if (w == GetWx()) return TRUE;
  }
  return FALSE;
}

void CWnd::GetClientRect(LPRECT rect) const {
  wxSize size = m_hWnd ? GetWx()->GetClientSize() : wxSize(0, 0);
  *rect = CRect(0, 0, size.x, size.y);
}

void CWnd::GetWindowRect(LPRECT rect) const {
  if (!m_hWnd) {
    *rect = CRect();
    return;
  }
  // The far edges are x + width and y + height: x 10 with width 100 gives right 110, one past the
  // last pixel, whereas wxRect's GetRight would say 109.
  wxRect r = Outer(GetWx())->GetScreenRect();
  *rect = CRect(r.x, r.y, r.x + r.width, r.y + r.height);
}

void CWnd::ClientToScreen(LPPOINT p) const {
  if (!m_hWnd) return;
  wxPoint s = GetWx()->ClientToScreen(wxPoint(p->x, p->y));
  *p = CPoint(s.x, s.y);
}

void CWnd::ScreenToClient(LPPOINT p) const {
  if (!m_hWnd) return;
  wxPoint c = GetWx()->ScreenToClient(wxPoint(p->x, p->y));
  *p = CPoint(c.x, c.y);
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  if (!m_hWnd) return;
  // A window with a border asks for its client rectangle at every new size.
  if (mfc_detail::NonClientFrame* frame = mfc_detail::FrameOf(GetWx())) {
    frame->Place(CRect(x, y, x + width, y + height));
    return;
  }
  // The place is relative to the parent, as it is for the frame above.
  GetWx()->SetSize(x, y, width, height);
  if (repaint) GetWx()->Refresh();
}

// The first argument, the window to be placed after, is ignored, so the stacking order stays as it
// is.
BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT flags) {
  if (!m_hWnd) return FALSE;
  wxWindow* window = GetWx();
  // Starts from the present place, border included, so that a part held by SWP_NOMOVE or
  // SWP_NOSIZE keeps its value.
  const wxRect now = Outer(window)->GetRect();
  CRect place(now.x, now.y, now.x + now.width, now.y + now.height);
  if (!(flags & SWP_NOMOVE)) place.MoveToXY(x, y);
  if (!(flags & SWP_NOSIZE)) {
    if (window->IsTopLevel()) {
      MINMAXINFO limits{};
      // The largest size starts practically unlimited and the smallest at 0, so only a window that
      // answers WM_GETMINMAXINFO is held to limits.
      limits.ptMaxTrackSize = POINT{std::numeric_limits<int16_t>::max(), std::numeric_limits<int16_t>::max()};
      SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
      // The upper bound is raised to the lower one when they cross, because std::clamp needs them
      // in order. With minimum 200 and maximum 100, a width of 50 becomes 200.
      cx = std::clamp<int>(cx, limits.ptMinTrackSize.x, std::max(limits.ptMinTrackSize.x, limits.ptMaxTrackSize.x));
      cy = std::clamp<int>(cy, limits.ptMinTrackSize.y, std::max(limits.ptMinTrackSize.y, limits.ptMaxTrackSize.y));
    }
    place = CRect(place.left, place.top, place.left + cx, place.top + cy);
  }
  mfc_detail::NonClientFrame* frame = mfc_detail::FrameOf(window);
  if ((flags & SWP_FRAMECHANGED) && !frame && !window->IsTopLevel()) {
    NCCALCSIZE_PARAMS sizes{};
    sizes.rgrc[0] = place;
    SendMessage(WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&sizes));
    // A border frame is made only when the handler asks for a client area other than the whole
    // place: 0,0,100,50 turned into 2,2,98,48 gets one, an unchanged rectangle does not.
    if (CRect(sizes.rgrc[0]) != place) frame = new mfc_detail::NonClientFrame(window);
  }
  // A frame is placed even when both SWP_NOMOVE and SWP_NOSIZE are set; a window without one is
  // then left where it is.
  if (frame) frame->Place(place);
  else if ((flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE)) window->SetSize(place.left, place.top, place.Width(), place.Height());
  if (flags & SWP_SHOWWINDOW) ShowWindow(SW_SHOWNA);
  if (flags & SWP_HIDEWINDOW) ShowWindow(SW_HIDE);
  return TRUE;
}

BOOL CWnd::RedrawWindow(LPCRECT update, void*, UINT flags) {
  if (!m_hWnd) return FALSE;
  if (flags & RDW_INVALIDATE) InvalidateRect(update, (flags & RDW_ERASE) != 0);
  if (flags & RDW_FRAME) {
    if (mfc_detail::NonClientFrame* frame = mfc_detail::FrameOf(GetWx())) frame->Refresh();
  }
  // Comes last, since Update paints only what has been invalidated. Starting from the outer window
  // takes in the border.
  if (flags & RDW_UPDATENOW) Outer(GetWx())->Update();
  return TRUE;
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
  MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

// Answers whether the window was visible before, not whether the call worked. WM_SHOWWINDOW is
// sent only when the visibility changes.
BOOL CWnd::ShowWindow(int command) {
  if (!m_hWnd) return FALSE;
  const BOOL wasVisible = GetWx()->IsShown();
  GetWx()->Show(command != SW_HIDE);
  // The frame is a window of its own and has to be shown or hidden along with its content.
  if (mfc_detail::NonClientFrame* frame = mfc_detail::FrameOf(GetWx())) frame->Show(command != SW_HIDE);
  if (auto* top = dynamic_cast<wxTopLevelWindow*>(GetWx())) {
    if (command == SW_SHOWMAXIMIZED) top->Maximize();
    if (command == SW_MINIMIZE) top->Iconize();
    if (command == SW_RESTORE) top->Restore();
  }
  // Told once the window stands as asked, so that it may look at its shown geometry.
  if ((command != SW_HIDE) != (wasVisible != FALSE)) SendMessage(WM_SHOWWINDOW, command != SW_HIDE, 0);
  return wasVisible;
}

BOOL CWnd::IsWindowVisible() const { return m_hWnd && GetWx()->IsShown(); }

BOOL CWnd::IsIconic() const {
  // Only top-level windows can be minimised; for a child the cast gives null and the answer is
  // FALSE.
  auto* top = m_hWnd ? dynamic_cast<wxTopLevelWindow*>(GetWx()) : nullptr;
  return top && top->IsIconized();
}

BOOL CWnd::IsZoomed() const {
  auto* top = m_hWnd ? dynamic_cast<wxTopLevelWindow*>(GetWx()) : nullptr;
  return top && top->IsMaximized();
}

BOOL CWnd::EnableWindow(BOOL enable) {
  if (!m_hWnd) return FALSE;
  // Read before the change: the answer is the former state, TRUE when the window was disabled.
  const BOOL wasDisabled = !GetWx()->IsEnabled();
  GetWx()->Enable(enable != FALSE);
  return wasDisabled;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
  // Bits in both masks end up set, as adding comes second: style 6 with remove 2 and add 10 gives
  // 14. Only the stored style changes, not the wxWidgets window.
  const DWORD style = (m_dwStyle & ~remove) | add;
  if (style == m_dwStyle) return FALSE;
  m_dwStyle = style;
  return TRUE;
}

BOOL CWnd::IsWindowEnabled() const { return m_hWnd && GetWx()->IsEnabled(); }

CWnd* CWnd::SetFocus() {
  // Asked before the focus moves. It is null when none of the program's windows has the focus.
  CWnd* previous = GetFocus();
  if (m_hWnd) GetWx()->SetFocus();
  return previous;
}

BOOL CWnd::SetForegroundWindow() {
  if (!m_hWnd) return FALSE;
  wxWindow* top = wxGetTopLevelParent(GetWx());
  if (!top) return FALSE;
  top->Raise();
  return TRUE;
}

CWnd* CWnd::SetActiveWindow() {
  wxWindow* active = wxGetActiveWindow();
  // Taken before the raise below changes which window is active.
  CWnd* previous = active ? FromHandle(HandleOf(wxGetTopLevelParent(active))) : nullptr;
  SetForegroundWindow();
  return previous;
}

CWnd* CWnd::GetFocus() {
  wxWindow* focus = wxWindow::FindFocus();
  return focus ? FromHandle(HandleOf(focus)) : nullptr;
}

void CWnd::SetWindowText(const wchar_t* value) {
  if (!m_hWnd) return;
  wxWindow* window = GetWx();
  // Compared before the text is set, as afterwards the two would match. Null counts as empty text.
  const bool changed = mfc_detail::NativeWindowText(window) != (value ? value : L"");
  mfc_detail::SetNativeWindowText(window, value);
  // A child that paints its own text shows the new one, as a system control does; the toolkit repaints
  // only its own controls.
  if (changed && !window->IsTopLevel()) window->Refresh(false);
}

void CWnd::GetWindowText(CString& value) const { value = GetWindowTextString(); }

CString CWnd::GetWindowTextString() const {
  if (!m_hWnd) return CString();
  return CString(mfc_detail::NativeWindowText(GetWx()));
}

void CWnd::Invalidate(BOOL erase) {
  if (!m_hWnd) return;
  OnInvalidate();
  // Native statics and buttons repaint in the colours their parent answers now.
  mfc_detail::AskControlColours(GetWx());
  // Only direct children are asked, not deeper ones.
  for (wxWindow* child : GetWx()->GetChildren()) mfc_detail::AskControlColours(child);
  GetWx()->Refresh(erase != FALSE);
}

void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) {
  if (!m_hWnd) return;
  if (!rect) {
    Invalidate(erase);
    return;
  }
  // A partial repaint asks the window's own colours but not its children's, unlike Invalidate.
  OnInvalidate();
  mfc_detail::AskControlColours(GetWx());
  GetWx()->RefreshRect(wxRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top),
                       erase != FALSE);
}

void CWnd::UpdateWindow() {
  // Paints what is already invalid at once instead of waiting for the event loop.
  if (m_hWnd) GetWx()->Update();
}
