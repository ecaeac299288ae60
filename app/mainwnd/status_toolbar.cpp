// The status toolbar's entries, its placed controls, its progress bar and its date range tooltip.
#include "app/mainwnd/status_toolbar.h"

#include <iterator>

#include "app/resources/resource_ids.h"
#include "platform/gdi/objects.h"

// Builds the status toolbar as one row of buttons and separators, some of which are placeholders
// that CreateEx covers with static controls and a progress bar of the same id. The progress calls
// set the bar's position and hide or show its placeholder, which starts out hidden. Hit testing
// maps the date range control into the buttons' coordinates to give the lock mark a tooltip of its
// own. The controls have to be placed by CreateEx before the progress calls are used.
VZ_IMPLEMENT_DYNAMIC(CStatusToolbar, CCustomToolBar)

namespace {

constexpr int kProgressRange = 10000;
// The buttons below use pictures 0 to 4; a button with a new picture needs this count raised and
// the three bitmaps extended.
constexpr int kImageCount = 5;
constexpr UINT kSwitchToEntry = 12786, kSwitchToChart = 13282, kSwitchToChronology = 12945, kPresentCurrent = 13269,
               kEditDateRange = 13346;

// A button shows picture image; a separator is image pixels wide.
constexpr TBBUTTON Button(int image, UINT id, BYTE state) {
  return {image, static_cast<int>(id), state, TBSTYLE_BUTTON, {}, 0, 0};
}
constexpr TBBUTTON Separator(int width, UINT id = 0) {
  return {width, static_cast<int>(id), TBSTATE_ENABLED, TBSTYLE_SEP, {}, 0, 0};
}

// The widths of the separators with an id, such as 350 for the date range, are repeated in
// CreateEx and have to be changed in both places.
constexpr TBBUTTON kEntries[] = {
    Button(0, kSwitchToEntry, TBSTATE_ENABLED),
    Button(2, kSwitchToChart, TBSTATE_ENABLED),
    Button(1, kSwitchToChronology, TBSTATE_ENABLED),
    Button(3, kPresentCurrent, TBSTATE_ENABLED),
    Separator(14),
    Button(4, kEditDateRange, 0),  // its state follows the command update from then on
    Separator(4),
    Separator(350, ID_STATUS_DATE_RANGE),
    Separator(8),
    Separator(125, ID_STATUS_PROGRESS),
    Separator(125, ID_STATUS_EVENT_COUNT),
    Separator(75, ID_STATUS_PAGE_COUNT),
};

}  // namespace

// Answers FALSE before any control is placed when the bar itself cannot be created.
BOOL CStatusToolbar::CreateEx(CWnd* parent, DWORD ctrlStyle, DWORD style, CRect borders, UINT id) {
  if (!CreateWithButtons(parent, ctrlStyle, style, borders, id)) return FALSE;
  PlaceStaticControl(m_dateRange, ID_STATUS_DATE_RANGE, 0, &m_font, 350);
  PlaceStaticControl(m_eventCount, ID_STATUS_EVENT_COUNT, 0, &m_font, 125);
  PlaceStaticControl(m_pageCount, ID_STATUS_PAGE_COUNT, 0, &m_font, 75);
  PlaceProgressControl(m_progress, ID_STATUS_PROGRESS, 125);
  HideButton(ID_STATUS_PROGRESS, TRUE);
  return TRUE;
}

void CStatusToolbar::SetupButtons() {
  GetToolBarCtrl().AddButtons(static_cast<int>(std::size(kEntries)), kEntries);
  const CSize size = LoadButtonImages(IDB_STATUS_TOOLBAR, IDB_STATUS_TOOLBAR_DISABLED, IDB_STATUS_TOOLBAR_HOT,
                                      kImageCount);
  // With a theme loaded, each button is 9 pixels wider and higher than the size the image loading
  // returned.
  if (m_theme.IsLoaded()) GetToolBarCtrl().SetButtonSize(CSize(size.cx + 9, size.cy + 9));
}

// The position goes back to 0 before the placeholder is shown, so the end of an earlier run does
// not appear first.
void CStatusToolbar::StartProgress() {
  m_progress.SetRange32(0, kProgressRange);
  m_progress.SetPos(0);
  m_progress.SetStep(1);
  HideButton(ID_STATUS_PROGRESS, FALSE);
}

// The cast drops the remainder: 0.25 gives 2500, and 0.33337 gives 3333.
void CStatusToolbar::SetProgress(float fraction) {
  m_progress.SetPos(static_cast<int>(fraction * static_cast<float>(kProgressRange)));
}

void CStatusToolbar::EndProgress() { HideButton(ID_STATUS_PROGRESS, TRUE); }

// Each corner goes through screen coordinates, because the two windows measure from different
// client origins.
CRect CStatusToolbar::InBar(const CWnd& wnd, CRect rect) const {
  CPoint topLeft = rect.TopLeft(), bottomRight = rect.BottomRight();
  wnd.ClientToScreen(&topLeft);
  wnd.ClientToScreen(&bottomRight);
  GetToolBarCtrl().ScreenToClient(&topLeft);
  GetToolBarCtrl().ScreenToClient(&bottomRight);
  return CRect(topLeft, bottomRight);
}

// Tested from the inside out: the lock mark first, then the rest of the display, then the base
// class for the buttons.
INT_PTR CStatusToolbar::OnToolHitTest(CPoint point, TOOLINFO* info) const {
  if (!info) return -1;
  // Until the date range control has a window there are no rectangles to map, so the base class
  // decides alone.
  if (!m_dateRange.m_hWnd) return CCustomToolBar::OnToolHitTest(point, info);
  CRect display, lock;
  m_dateRange.GetClientRect(&display);
  m_dateRange.GetLockRect(&lock);
  display = InBar(m_dateRange, display);
  // An empty rectangle stands for no lock mark; it is neither mapped nor hit.
  if (!lock.IsRectEmpty()) lock = InBar(m_dateRange, lock);
  if (!lock.IsRectEmpty() && lock.PtInRect(point)) {
    info->cbSize = 72;
    info->hwnd = GetToolBarCtrl().m_hWnd;
    // The hit is marked as no button, and its tip shows even while the window is inactive.
    info->uFlags |= TTF_NOTBUTTON | TTF_ALWAYSTIP;
    info->rect = lock;
    info->text = L"Manual date range";
    return ID_STATUS_DATE_RANGE;
  }
  // Ends the search here, so the base class is not asked about the separator under the display.
  if (display.PtInRect(point)) return -1;
  return CCustomToolBar::OnToolHitTest(point, info);
}
