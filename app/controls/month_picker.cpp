// The month picker's pop-up: made and placed for its owner, its wait, and what closes it.
#include "app/controls/month_picker.h"

#include <wx/colour.h>
#include <wx/cursor.h>
#include <wx/window.h>

#include "platform/mfc/control_messages.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/win_app.h"

VZ_IMPLEMENT_DYNCREATE(CMonthPicker, CWnd)

namespace {
// Posted when the pop-up was deactivated or the calendar lost the focus: by the time it arrives the focus
// has settled where it went.
constexpr UINT WM_PICKER_FOCUS_MOVED = WM_USER + 1125;
}  // namespace

const CMessageMap* CMonthPicker::GetThisMessageMap() {
  static const CMessageMap map{CWnd::GetThisMessageMap(),
                               {
                                   msgmap::Message(WM_ACTIVATE, &CMonthPicker::OnActivate),
                                   msgmap::Close(&CMonthPicker::OnClose),
                                   msgmap::Destroy(&CMonthPicker::OnDestroy),
                                   msgmap::Mouse(WM_LBUTTONUP, &CMonthPicker::OnButtonUp),
                                   msgmap::Mouse(WM_NCLBUTTONUP, &CMonthPicker::OnButtonUp),
                                   msgmap::Control(BN_CLICKED, kRecurringId, &CMonthPicker::OnRecurring),
                                   msgmap::Notify(MCN_SELECT, kCalendarId, &CMonthPicker::OnSelect),
                                   msgmap::Notify(NM_CLICK, kCalendarId, &CMonthPicker::OnClick),
                                   msgmap::Notify(NM_KILLFOCUS, kCalendarId, &CMonthPicker::OnCalendarKillFocus),
                                   msgmap::Message(WM_PICKER_FOCUS_MOVED, &CMonthPicker::OnFocusMoved),
                                   msgmap::Notify(NM_RELEASEDCAPTURE, kCalendarId, &CMonthPicker::OnReleasedCapture),
                               }};
  return &map;
}

CMonthPicker::~CMonthPicker() {
  if (m_hWnd) DestroyWindow();
}

BOOL CMonthPicker::Show(CWnd* owner, int x, int y, BOOL alignRight) {
  m_bDateChosen = 0;
  // A request belongs to the drop-down that made it.
  m_bRecurrenceRequested = 0;
  CWnd* mainWnd = AfxGetMainWnd();
  if (!Create(nullptr, L"", WS_POPUP | WS_BORDER | WS_VISIBLE, CRect(x, y, x + 400, y + 400), mainWnd ? mainWnd : owner, 0))
    return FALSE;
  GetWx()->SetBackgroundColour(*wxWHITE);
  GetWx()->SetCursor(wxCursor(wxCURSOR_ARROW));

  m_calendar.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 0, 0), this, kCalendarId);
  CRect minimal;
  m_calendar.GetMinReqRect(&minimal);
  const int w = minimal.Width(), h = minimal.Height();
  m_calendar.MoveWindow(0, 0, w, h);

  m_pRecurring.reset();
  if (m_bShowRecurring) {
    m_pRecurring = std::make_unique<CButton>();
    m_pRecurring->Create(L"&Recurring event", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX | BS_LEFTTEXT,
                         CRect(5, h, w - 12, h + 20), this, kRecurringId);
    m_pRecurring->SetCheck(m_bRecurringChecked ? BST_CHECKED : BST_UNCHECKED);
  }

  CWnd* top = owner;
  while (CWnd* parent = top ? top->GetParent() : nullptr) top = parent;
  CRect bounds;
  if (top) top->GetWindowRect(&bounds);
  const CRect place = PlacePopup(bounds, x, y, w, h, alignRight);
  SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(), SWP_NOOWNERZORDER);

  m_calendar.SetMaxSelCount(1);
  m_calendar.SetFocus();
  if (m_selection.wYear != 0) m_calendar.SetCurSel(&m_selection);
  return TRUE;
}

BOOL CMonthPicker::Track(CWnd* owner, CPoint at, BOOL alignRight) {
  if (!Show(owner, at.x, at.y, alignRight)) return FALSE;
  RunModalLoop();
  return TRUE;
}

LRESULT CMonthPicker::OnActivate(WPARAM state, LPARAM) {
  if (LOWORD(state) == WA_INACTIVE) PostMessage(WM_PICKER_FOCUS_MOVED);
  return 0;
}

void CMonthPicker::OnClose() { DestroyWindow(); }

void CMonthPicker::OnDestroy() {
  m_calendar.GetCurSel(&m_selection);
  EndModalLoop(0);
}

void CMonthPicker::OnButtonUp(UINT, CPoint) { ReleaseCapture(); }

void CMonthPicker::OnRecurring() {
  m_bRecurrenceRequested = 1;
  PostMessage(WM_CLOSE);
}

void CMonthPicker::OnSelect(NMHDR*, LRESULT*) {
  m_bDateChosen = 1;
  PostMessage(WM_CLOSE);
}

void CMonthPicker::OnClick(NMHDR*, LRESULT*) { PostMessage(WM_CLOSE); }

void CMonthPicker::OnCalendarKillFocus(NMHDR*, LRESULT*) { PostMessage(WM_PICKER_FOCUS_MOVED); }

// The pop-up closes once the focus is elsewhere. It stays when the focus came back (a window placed
// under the pointer is deactivated and activated again as it moves) or went to the check box, which
// takes it on the press of its click: the click must end before the pop-up does.
LRESULT CMonthPicker::OnFocusMoved(WPARAM, LPARAM) {
  CWnd* focus = GetFocus();
  if (!focus || (focus != this && !IsChild(focus))) SendMessage(WM_CLOSE);
  return 0;
}

void CMonthPicker::OnReleasedCapture(NMHDR*, LRESULT*) {
  CPoint cursor;
  GetCursorPos(&cursor);
  CRect window;
  GetWindowRect(&window);
  if (!window.PtInRect(cursor)) PostMessage(WM_CLOSE);
}
