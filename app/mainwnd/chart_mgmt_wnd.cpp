// The chart list pane: its title bar and list, its expanded and collapsed forms, its timers, and the
// list's notifications turned into the main window's commands.
#include "app/mainwnd/chart_mgmt_wnd.h"

#include <cmath>
#include <cwchar>
#include <iterator>

#include "app/mainwnd/base_chart_view.h"
#include "app/mainwnd/chart_tile_layout.h"
#include "app/mainwnd/dyn_form_wnd.h"
#include "app/mainwnd/main_frame.h"
#include "app/mainwnd/main_frame_ids.h"
#include "core/devices/convert_pix.h"
#include "core/engine/chart_stack.h"
#include "platform/gdi/objects.h"
#include "platform/mfc/control_notify.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/menu.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/resources.h"
#include "platform/mfc/tool_tips.h"
#include "platform/mfc/window_dc.h"
#include "platform/win/system_metrics.h"

// Acts as a go-between: the list and the title are the pane's children, and what the user does in
// the list becomes WM_COMMAND messages to the main window, which carries them out. SetExpanded
// switches between the two forms, places the children through Layout and makes the main window lay
// out again. One timer opens and closes the pane by the pointer's position, another redraws the
// selected tile. m_bBusy keeps the pane from closing while a menu or a delete runs, and
// m_bSelectNotifies separates the user's selections from those SelectChart makes.
VZ_IMPLEMENT_DYNAMIC(CChartMgmtWnd, CWnd)

const CMessageMap* CChartMgmtWnd::GetThisMessageMap() {
  // The map is built once, on the first call. The tooltip entry spans the whole id range because a
  // tool may be identified by its window handle instead of a small control id.
  static const CMessageMap map{CWnd::GetThisMessageMap(),
                               {
                                   msgmap::Create(&CChartMgmtWnd::OnCreate),
                                   msgmap::Destroy(&CChartMgmtWnd::OnDestroy),
                                   msgmap::Size(&CChartMgmtWnd::OnSize),
                                   msgmap::Paint(&CChartMgmtWnd::OnPaint),
                                   msgmap::Mouse(WM_LBUTTONDBLCLK, &CChartMgmtWnd::OnLButtonDblClk),
                                   msgmap::Mouse(WM_LBUTTONUP, &CChartMgmtWnd::OnLButtonUp),
                                   msgmap::Mouse(WM_MOUSEMOVE, &CChartMgmtWnd::OnMouseMove),
                                   msgmap::Timer(&CChartMgmtWnd::OnTimer),
                                   msgmap::Notify(LVN_ITEMCHANGED, kListId, &CChartMgmtWnd::OnListItemChanged),
                                   msgmap::Notify(NM_DBLCLK, kListId, &CChartMgmtWnd::OnListDblClk),
                                   msgmap::Notify(LVN_KEYDOWN, kListId, &CChartMgmtWnd::OnListKeyDown),
                                   msgmap::Notify(NM_RCLICK, kListId, &CChartMgmtWnd::OnListRightClick),
                                   msgmap::NotifyRange(TTN_NEEDTEXTW, 0, 0xFFFFFFFF, &CChartMgmtWnd::OnToolTipText),
                               }};
  return &map;
}

namespace {

constexpr DWORD kListStyle = 0x5000C404;  // visible child, single selection, owner-drawn, no headers
constexpr UINT kAutoExpandFirstMs = 500, kAutoExpandAgainMs = 250, kRefreshMs = 1000;
// The Delete key sends the same command id as the Delete item of the context menu, so both end in
// the same handler.
constexpr UINT kDeleteCommand = 13266, kShowChartPageCommand = 13282;

// Held while a timer refresh paints, so that nothing it runs starts another.
bool g_bRefreshing = false;

}  // namespace

// The sum is made in pixels, since the margin and the digits' extent are pixels, and then turned
// back into inches. Digits 14 pixels wide add 4 + 21 = 25 pixels to the 0.9 inch of the
// thumbnail's width.
CTSize<double> CChartMgmtWnd::TileSize() {
  const CSize digits = ChartListDigitsExtent();
  const double cx = ConvertPix::InchToPix(0.9, nullptr, ConvertPix::AXIS_X) + 4 + digits.cx * 1.5;
  const double cy = ConvertPix::InchToPix(0.7, nullptr, ConvertPix::AXIS_Y) + 4 + digits.cy * 1.5;
  return CTSize<double>(ConvertPix::PixToInch(cx, nullptr, ConvertPix::AXIS_X),
                        ConvertPix::PixToInch(cy, nullptr, ConvertPix::AXIS_Y));
}

int CChartMgmtWnd::OnCreate(LPCREATESTRUCT) {
  m_title.m_nSide = kFormSideTopBar;
  m_title.m_nCollapseSide = kFormSideLeftBar;
  // The 100 by 100 rectangle is only a placeholder; Layout, run by SetExpanded below, sets the
  // real one. Returning -1 makes the creation of the pane fail.
  if (!m_list.Create(kListStyle, CRect(0, 0, 100, 100), this, kListId)) return -1;
  if (!m_title.Create(m_strCaption, WS_CHILD | WS_VISIBLE, CRect(), this, kTitleId)) return -1;
  m_list.UpdateTileLayout(true);
  const CTSize<double> tile = TileSize();
  m_list.SetTileSize(tile.cx, tile.cy);
  m_title.SetWindowText(m_strCaption);
  // Before the window exists SetExpanded can only record the state, so it is applied here, once
  // both children are there to be placed.
  SetExpanded(m_bExpanded != 0);
  EnableToolTips();
  return 0;
}

void CChartMgmtWnd::OnDestroy() { KillTimer(kRefreshTimer); }

void CChartMgmtWnd::OnToolTipText(UINT, NMHDR* header, LRESULT* result) {
  auto* request = reinterpret_cast<NMTTDISPINFOW*>(header);
  UINT id = static_cast<UINT>(request->hdr.idFrom);
  // With this flag idFrom holds the tool's window handle, so the control id has to be asked from
  // the window. A handle with no permanent window object gives id 0.
  if (request->uFlags & TTF_IDISHWND) {
    CWnd* tool = CWnd::FromHandlePermanent(reinterpret_cast<HWND>(request->hdr.idFrom));
    id = tool ? static_cast<UINT>(tool->GetDlgCtrlID()) : 0;
  }
  // A tip shows the prompt's first line only, as far as the request's buffer holds it.
  CString text = LoadStringResource(id);
  const int lineBreak = text.Find(L'\n');
  if (lineBreak >= 0) text = text.Left(lineBreak);
  // wcsncpy writes no terminator when the text fills the count, so the last element is kept for
  // one: a buffer of 80 takes 79 characters and the zero.
  std::wcsncpy(request->szText, text.GetString(), std::size(request->szText) - 1);
  request->szText[std::size(request->szText) - 1] = L'\0';
  request->lpszText = request->szText;
  *result = 0;
}

void CChartMgmtWnd::SetCaption(const wchar_t* caption) {
  m_strCaption = caption ? caption : L"";
  if (m_title.m_hWnd) m_title.SetWindowText(m_strCaption);
}

void CChartMgmtWnd::SetChartStack(CChartStack* stack) { m_list.SetChartStack(stack); }

void CChartMgmtWnd::RefreshList() {
  // The selection is remembered by its view, because item numbers and stack indexes may differ
  // after the rebuild.
  const CChartView* selected = m_list.GetItemView(m_list.GetLastSelectedItem());
  m_list.RebuildList();
  const int item = selected ? m_list.FindItemOfView(selected) : -1;
  if (item >= 0) SelectChart(m_list.GetItemStackIndex(item));
  if (m_hWnd) Layout();
}

void CChartMgmtWnd::SelectChart(int index) {
  if (index <= 0) return;
  const int item = m_list.FindItemOfStackIndex(index);
  if (item < 0) return;
  // The list reports the change while SelectItem is still running, so the flag must be down around
  // this call. Otherwise OnListItemChanged would send the choice back to the main window.
  m_bSelectNotifies = 0;
  m_list.SelectItem(item);
  m_bSelectNotifies = 1;
  if (!m_list.IsItemFullyVisible(item)) m_list.ScrollToItem(item);
}

int CChartMgmtWnd::GetSelectedChartIndex() const {
  const int item = m_list.GetLastSelectedItem();
  return item < 0 ? -1 : m_list.GetItemStackIndex(item);
}

CChartSlide* CChartMgmtWnd::GetSelectedSlide() const { return m_list.GetItemSlide(m_list.GetLastSelectedItem()); }

void CChartMgmtWnd::BeginRenameChart(int index) { m_list.BeginRenameAtStackIndex(index); }

bool CChartMgmtWnd::RemoveChartOfView(const CChartView* view) { return m_list.RemoveItem(m_list.FindItemOfView(view)); }

void CChartMgmtWnd::SetExpanded(bool expanded) {
  m_bExpanded = expanded ? 1 : 0;
  m_title.m_bExpanded = m_bExpanded;
  m_title.m_nSide = expanded ? kFormSideTopBar : kFormSideLeftBar;
  if (!m_hWnd) return;
  m_list.ShowWindow(expanded ? SW_SHOW : SW_HIDE);
  Layout();
  Invalidate();
  if (m_pMainWnd && m_pMainWnd->m_hWnd) {
    CRect client;
    m_pMainWnd->GetClientRect(&client);
    // The main window gets its own unchanged client size, only to make it lay out again with the
    // pane's new width.
    m_pMainWnd->SendMessage(WM_SIZE, 0, MAKELPARAM(client.Width(), client.Height()));
  }
}

int CChartMgmtWnd::GetPaneWidth() {
  // Collapsed, the main window gives the pane the strip of its title.
  if (!m_bExpanded) return GetTitleHeight();
  const int tile = ConvertPix::InchToPix(TileSize().cx, nullptr, ConvertPix::AXIS_X);
  // The list needs its scroll bar when its tiles, one under the other, are taller than it.
  CRect list;
  m_list.GetClientRect(&list);
  // With 5 items in cells 100 pixels high and a list 450 high, 500 > 450 and room for the scroll
  // bar is added. The height is the list's present one, as the last layout left it.
  const bool scrolls = m_list.GetItemCount() * m_list.GetCellSize().cy > list.Height();
  return tile + (scrolls ? GetSystemMetrics(SM_CXVSCROLL) + 2 : 0);
}

int CChartMgmtWnd::GetTitleHeight() { return m_title.m_hWnd ? FormTitleThickness(m_title) : 0; }

CRect CChartMgmtWnd::TitleRect() {
  CRect client;
  GetClientRect(&client);
  const int thickness = FormTitleThickness(m_title);
  if (m_bExpanded) return CRect(0, 0, client.Width(), thickness);
  return CRect(0, 0, thickness, client.Height());
}

void CChartMgmtWnd::Layout() {
  const CRect title = TitleRect();
  m_title.SetWindowPos(nullptr, title.left, title.top, title.Width(), title.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  m_title.Invalidate();
  if (!m_bExpanded) return;
  CRect client;
  GetClientRect(&client);
  // A pane lower than its title would give a negative height, so the list's height stops at 0.
  m_list.SetWindowPos(nullptr, 0, title.bottom, client.Width(), std::max(0, client.Height() - title.bottom),
                      SWP_NOZORDER | SWP_NOACTIVATE);
}

void CChartMgmtWnd::OnSize(UINT, int, int) {
  if (m_title.m_hWnd) Layout();
}

void CChartMgmtWnd::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
}

void CChartMgmtWnd::OnLButtonDblClk(UINT, CPoint point) {
  if (TitleRect().PtInRect(point)) SetExpanded(!m_bExpanded);
}

void CChartMgmtWnd::OnLButtonUp(UINT, CPoint point) {
  if (!m_title.GetButtonRect().PtInRect(point)) return;
  if (GetCapture() == this) ReleaseCapture();
  m_title.SetHighlight(false);
  SetExpanded(!m_bExpanded);
}

void CChartMgmtWnd::OnMouseMove(UINT, CPoint point) {
  const bool overButton = m_title.GetButtonRect().PtInRect(point) != FALSE;
  // The capture keeps mouse moves coming after the pointer has left the pane, so the branch below
  // can take the highlight off. It also serves as the record that the button is highlighted.
  if (overButton && GetCapture() != this) {
    SetCapture();
    m_title.SetHighlight(true);
  } else if (!overButton && GetCapture() == this) {
    ReleaseCapture();
    m_title.SetHighlight(false);
  }
  // Only the first move starts the timer. Restarting it on each move would put off its tick for as
  // long as the mouse kept moving.
  if (m_bAutoExpand && !m_bAutoExpandArmed) {
    m_bAutoExpandArmed = 1;
    SetTimer(kAutoExpandTimer, kAutoExpandFirstMs);
  }
}

void CChartMgmtWnd::OnTimer(UINT_PTR id) {
  if (id == kAutoExpandTimer) OnAutoExpandTimer();
  else if (id == kRefreshTimer) RefreshSelectedTile();
}

bool CChartMgmtWnd::IsPointerInside() {
  POINT pointer{};
  if (!GetCursorPos(&pointer)) return false;
  CRect window;
  GetWindowRect(&window);
  return window.PtInRect(pointer) != FALSE;
}

// Polls the pointer instead of waiting for a leave message. The first tick comes 500 ms after the
// arming move, later ones every 250 ms while the pointer is inside or m_bBusy is set. The first
// tick that finds neither collapses the pane, gives the focus to the main window and disarms, so
// that the next mouse move can start over.
void CChartMgmtWnd::OnAutoExpandTimer() {
  if (IsPointerInside() || m_bBusy) {
    if (!m_bExpanded) SetExpanded(true);
    SetTimer(kAutoExpandTimer, kAutoExpandAgainMs);
    return;
  }
  KillTimer(kAutoExpandTimer);
  SetExpanded(false);
  if (m_pMainWnd && m_pMainWnd->m_hWnd) m_pMainWnd->SetFocus();
  m_bAutoExpandArmed = 0;
}

// Redraws only when it can be seen and disturbs nothing: the pane expanded and visible, no rename
// open, no replay running, a chart page showing, and the focus in the same top-level window as the
// main frame. A tick that fails a test is simply dropped; the timer goes on.
void CChartMgmtWnd::RefreshSelectedTile() {
  auto* frame = dynamic_cast<CMainFrame*>(m_pMainWnd);
  if (!m_bExpanded || m_list.IsRenaming() || !frame || g_bRefreshing || !IsWindowVisible()) return;
  CWnd* focus = GetFocus();
  if (!focus || focus->GetTopLevelParent() != frame->GetTopLevelParent()) return;
  if (frame->IsReplaying()) return;
  const int page = frame->GetCurrentPage();
  if (!main_frame_ids::IsChartPage(page)) return;
  const int item = m_list.GetLastSelectedItem();
  if (item < 0) return;
  g_bRefreshing = true;
  m_list.RedrawItem(item, true);
  g_bRefreshing = false;
}

void CChartMgmtWnd::SendChoice(int index, bool post) {
  if (!m_pMainWnd || !m_pMainWnd->m_hWnd || index < 0) return;
  // The stack index travels inside the command id: index 3 is sent as 13403. A negative index,
  // meaning no chart, has been turned away above.
  const WPARAM command = MAKEWPARAM(static_cast<WORD>(kChartChoiceBase + index), 0);
  if (post) m_pMainWnd->PostMessage(WM_COMMAND, command, reinterpret_cast<LPARAM>(m_hWnd));
  else m_pMainWnd->SendMessage(WM_COMMAND, command, reinterpret_cast<LPARAM>(m_hWnd));
}

void CChartMgmtWnd::OnListItemChanged(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
  // The notification also comes for items losing their selection and for other state changes; only
  // a newly selected item counts.
  if (!(change->uNewState & LVIS_SELECTED)) return;
  if (m_bSelectNotifies) SendChoice(m_list.GetItemStackIndex(change->iItem), false);
  // Started for selections made by SelectChart as well. Setting the running timer again restarts
  // its second, so the first redraw comes a full second after the latest selection.
  SetTimer(kRefreshTimer, kRefreshMs);
}

void CChartMgmtWnd::OnListDblClk(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
  const int item = click->iItem;
  const int index = m_list.GetItemStackIndex(item);
  if (index <= 0) return;
  if (m_list.GetItemNameRect(item).PtInRect(click->ptAction)) {
    // Sent, not posted, so the main window has finished switching charts before the name field
    // opens and takes the focus.
    SendChoice(index, false);
    m_list.BeginRenameAtStackIndex(index);
    return;
  }
  // Both commands are posted, so they run after this notification has returned, and in this order:
  // the chart is chosen before its page is shown.
  SendChoice(index, true);
  if (m_pMainWnd && m_pMainWnd->m_hWnd) m_pMainWnd->PostMessage(WM_COMMAND, MAKEWPARAM(kShowChartPageCommand, 0), 0);
}

void CChartMgmtWnd::OnListKeyDown(NMHDR* header, LRESULT* result) {
  *result = 0;
  if (reinterpret_cast<const NMLVKEYDOWN*>(header)->wVKey != VK_DELETE || !m_pMainWnd || !m_pMainWnd->m_hWnd) return;
  // A message loop run by the command, such as a question to the user, still delivers timer ticks;
  // the flag stops the auto-expand timer from collapsing the pane meanwhile.
  m_bBusy = 1;
  m_pMainWnd->SendMessage(WM_COMMAND, MAKEWPARAM(kDeleteCommand, 0), 0);
  m_bBusy = 0;
}

bool CChartMgmtWnd::IsOverChartView() {
  auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd);
  return frame && dynamic_cast<CBaseChartView*>(frame->GetActiveView()) != nullptr;
}

void CChartMgmtWnd::OnListRightClick(NMHDR*, LRESULT* result) {
  *result = 0;
  const CChartSlide* slide = GetSelectedSlide();
  POINT cursor{};
  if (!slide || !GetCursorPos(&cursor) || !m_pMainWnd || !m_pMainWnd->m_hWnd) return;
  // The menu runs its own message loop and the pointer may leave the pane while it is open, so the
  // pane is held open until it closes. The slide is read only before that loop starts.
  m_bBusy = 1;
  CMenu menu;
  BuildChartMenu(menu, *slide, IsOverChartView());
  const UINT chosen = static_cast<UINT>(
      menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, cursor.x, cursor.y, this));
  m_bBusy = 0;
  // The menu returns the chosen id instead of sending a command itself; 0 means it was dismissed.
  if (chosen) m_pMainWnd->PostMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(chosen), 0), 0);
}
