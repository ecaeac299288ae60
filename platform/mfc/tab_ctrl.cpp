// The tab row's items, its geometry and painting, and the clicks that change the selection.
#include "platform/mfc/tab_ctrl.h"

#include <algorithm>
#include <cwchar>

#include <wx/window.h>

#include "platform/gdi/gdi_object.h"
#include "platform/mfc/control_notify.h"
#include "platform/mfc/window_dc.h"
#include "platform/win/system_metrics.h"

// Keeps the tabs in a vector beside one selected index, and draws them with the frame of the
// display area. Painting and hit testing both take their rectangles from GetItemRect, so a click
// lands on the tab that is seen there. A press asks the parent, moves the selection and then
// reports it; the release sends the click notice. Changes to the items or the selection only
// invalidate the window, and the next paint shows them.
VZ_IMPLEMENT_DYNAMIC(CTabCtrl, CCommonControl)

const CMessageMap* CTabCtrl::GetThisMessageMap() {
  static const CMessageMap map{CCommonControl::GetThisMessageMap(),
                               {
                                   msgmap::Paint(&CTabCtrl::OnPaint),
                                   msgmap::Mouse(WM_LBUTTONDOWN, &CTabCtrl::OnLButtonDown),
                                   msgmap::Mouse(WM_LBUTTONUP, &CTabCtrl::OnLButtonUp),
                               }};
  return &map;
}

namespace {

// The tab row, in pixels: a tab's height, the padding around its text and the display area's frame.
constexpr int kTabHeight = 20, kTextPadding = 6, kFrame = 2;

// A font object without a handle counts as no font. Measuring and painting both choose through
// here, so a tab's width fits the text drawn in it.
void SelectTabFont(CDC& dc, CFont* font) {
  if (font && font->GetSafeHandle()) {
    dc.SelectObject(font);
  } else {
    dc.SelectStockObject(DEFAULT_GUI_FONT);
  }
}

// Measures on the screen in the control's font.
int TextWidth(const CString& text, CFont* font) {
  CDC screen;
  // A memory DC lets widths be measured at any time, not only while painting.
  screen.CreateCompatibleDC(nullptr);
  SelectTabFont(screen, font);
  return screen.GetTextExtent(text).cx;
}

}  // namespace

wxWindow* CTabCtrl::CreateControl(wxWindow* parent, DWORD, const CRect& rect, int wxId) {
  // The frame follows the client edges, so a resize must repaint everything and not just the newly
  // exposed strip.
  auto* window = new wxWindow(parent, wxId, wxPoint(rect.left, rect.top), wxSize(rect.Width(), rect.Height()),
                              wxFULL_REPAINT_ON_RESIZE);
  // The toolkit leaves the background alone; OnPaint fills the whole client area.
  window->SetBackgroundStyle(wxBG_STYLE_PAINT);
  return window;
}

void CTabCtrl::SetFont(CFont* font, BOOL redraw) {
  m_pFont = font;
  if (redraw) Invalidate();
}

LONG CTabCtrl::InsertItem(int index, const wchar_t* text) {
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  // The cast is harmless: the other overload only reads the text.
  item.pszText = const_cast<wchar_t*>(text);
  return InsertItem(index, &item);
}

LONG CTabCtrl::InsertItem(int index, const TCITEMW* item) {
  if (!item || index < 0) return -1;
  // An index past the end appends: with 3 tabs, index 10 becomes 3.
  const auto at = static_cast<size_t>(std::min(index, GetItemCount()));
  m_tabs.insert(m_tabs.begin() + static_cast<std::ptrdiff_t>(at), Tab{});
  // Only the fields named in the mask are filled; the others keep the defaults of Tab.
  SetItem(static_cast<int>(at), item);
  // The selection stays with the same tab: with tab 1 chosen, an insertion at 0 makes it 2. No
  // selection (-1) is never moved.
  if (m_nCurSel >= static_cast<int>(at)) ++m_nCurSel;
  Invalidate();
  return static_cast<LONG>(at);
}

BOOL CTabCtrl::DeleteItem(int index) {
  if (index < 0 || index >= GetItemCount()) return FALSE;
  m_tabs.erase(m_tabs.begin() + index);
  // Deleting the chosen tab leaves no selection, and no neighbour takes its place. The -1 set here
  // also fails the next test.
  if (m_nCurSel == index) m_nCurSel = -1;
  if (m_nCurSel > index) --m_nCurSel;
  Invalidate();
  return TRUE;
}

BOOL CTabCtrl::DeleteAllItems() {
  m_tabs.clear();
  m_nCurSel = -1;
  Invalidate();
  return TRUE;
}

BOOL CTabCtrl::GetItem(int index, TCITEMW* item) const {
  if (!item || index < 0 || index >= GetItemCount()) return FALSE;
  const Tab& tab = m_tabs[static_cast<size_t>(index)];
  if ((item->mask & TCIF_TEXT) && item->pszText && item->cchTextMax > 0) {
    // cchTextMax includes the terminator: room for 4 characters turns "General" into "Gen".
    const size_t room = static_cast<size_t>(item->cchTextMax - 1);
    const size_t n = std::min(room, static_cast<size_t>(tab.text.GetLength()));
    std::wmemcpy(item->pszText, tab.text.GetString(), n);
    item->pszText[n] = L'\0';
  }
  if (item->mask & TCIF_IMAGE) item->iImage = tab.image;
  if (item->mask & TCIF_PARAM) item->lParam = tab.param;
  return TRUE;
}

BOOL CTabCtrl::SetItem(int index, const TCITEMW* item) {
  if (!item || index < 0 || index >= GetItemCount()) return FALSE;
  Tab& tab = m_tabs[static_cast<size_t>(index)];
  if (item->mask & TCIF_TEXT) tab.text = item->pszText ? item->pszText : L"";
  if (item->mask & TCIF_IMAGE) tab.image = item->iImage;
  if (item->mask & TCIF_PARAM) tab.param = item->lParam;
  Invalidate();
  return TRUE;
}

int CTabCtrl::SetCurSel(int index) {
  // The answer is the former index, so -1 means either that nothing was chosen before or that the
  // index was refused. Passing -1 clears the selection.
  const int previous = m_nCurSel;
  if (index < -1 || index >= GetItemCount()) return -1;
  m_nCurSel = index;
  Invalidate();
  return previous;
}

int CTabCtrl::TabWidth(int index) const {
  return TextWidth(m_tabs[static_cast<size_t>(index)].text, m_pFont) + 2 * kTextPadding;
}

BOOL CTabCtrl::GetItemRect(int index, LPRECT rect) const {
  if (!rect || index < 0 || index >= GetItemCount()) return FALSE;
  // Each tab starts where the one before it ends. With widths 40 and 50, tab 1 is {42, 2, 92, 22}.
  int left = kFrame;
  for (int i = 0; i < index; ++i) left += TabWidth(i);
  *rect = {left, kFrame, left + TabWidth(index), kFrame + kTabHeight};
  return TRUE;
}

void CTabCtrl::AdjustRect(BOOL larger, LPRECT rect) const {
  if (!rect) return;
  // The two directions undo each other. A control at {0, 0, 200, 100} has the display area {2, 24,
  // 198, 98}.
  const int sign = larger ? -1 : 1;
  rect->left += sign * kFrame;
  rect->right -= sign * kFrame;
  rect->top += sign * (kFrame + kTabHeight + kFrame);
  rect->bottom -= sign * kFrame;
}

void CTabCtrl::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
  CRect display = client;
  display.top += kFrame + kTabHeight;
  CPen shadow(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
  dc.SelectObject(&shadow);
  // Without a brush, Rectangle draws only the outline and leaves the face colour inside.
  dc.SelectStockObject(NULL_BRUSH);
  dc.Rectangle(&display);
  SelectTabFont(dc, m_pFont);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
  for (int i = 0; i < GetItemCount(); ++i) {
    CRect tab;
    GetItemRect(i, &tab);
    if (i == m_nCurSel) {
      // {42, 2, 92, 22} grows to {40, 0, 94, 23}; the extra row at the bottom covers the frame's
      // line at y = 22.
      tab.InflateRect(kFrame, kFrame, kFrame, 1);  // the chosen tab stands out and joins the display area
      dc.FillSolidRect(&tab, RGB(255, 255, 255));
    }
    // Three sides only: the bottom is left open towards the display area.
    dc.MoveTo(tab.left, tab.bottom);
    dc.LineTo(tab.left, tab.top);
    dc.LineTo(tab.right, tab.top);
    dc.LineTo(tab.right, tab.bottom);
    dc.DrawText(m_tabs[static_cast<size_t>(i)].text, &tab, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
}

// The click itself is told on the release, after any change of tab it made.
void CTabCtrl::OnLButtonUp(UINT, CPoint) {
  NMHDR header{};
  mfc_detail::SendNotify(*this, header, NM_CLICK);
}

void CTabCtrl::OnLButtonDown(UINT, CPoint point) {
  for (int i = 0; i < GetItemCount(); ++i) {
    CRect tab;
    GetItemRect(i, &tab);
    // A press on the chosen tab or beside the tabs sends nothing from here.
    if (!tab.PtInRect(point) || i == m_nCurSel) continue;
    NMHDR header{};
    if (mfc_detail::SendNotify(*this, header, TCN_SELCHANGING) != 0) return;
    // SetCurSel comes before the second notice, so a handler that calls GetCurSel finds the new
    // tab.
    SetCurSel(i);
    mfc_detail::SendNotify(*this, header, TCN_SELCHANGE);
    return;
  }
}
