// CBaseChartView's hover: the icon beside the hovered event, the event information popup it opens, and
// the menus of an event's document icons.
#include <algorithm>
#include <climits>

#include "app/mainwnd/base_chart_view.h"
#include "app/mainwnd/chart_mgmt_wnd.h"
#include "app/mainwnd/event_info_popup.h"
#include "app/mainwnd/main_frame.h"
#include "app/mainwnd/run_attachments_menu.h"
#include "app/resources/resource_ids.h"
#include "app/shell/yarnlog_doc.h"
#include "core/devices/bmp_painter.h"
#include "core/devices/gdiplus_helpers.h"
#include "core/engine/chart_slide.h"
#include "core/engine/doc_list.h"
#include "core/engine/graphic_event.h"
#include "core/engine/report_engine.h"
#include "core/events/event.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/win_app.h"
#include "platform/win/mul_div.h"

namespace {

// Follows the mouse over the chart along two paths, both driven by timers that end in
// OnHoverTimer. TrackEventHover records the hovered event; after a delay that event becomes the
// highlighted one, DrawHoverIcons paints its icon, and resting on the icon opens the popup.
// TrackDocIconHover finds a document icon and, after its own delay, opens the attachments menu.
// m_nHoverIndex is the event under the mouse and m_nPopupIndex the one with the icon, which lags
// behind it. Painted icon rectangles are kept in screen coordinates, and this constant stands for
// none.
const CRect kNoIconRect(-1, -1, -1, -1);
constexpr COLORREF kHoverIconKey = RGB(255, 0, 255);
constexpr int kPopupFontGrowth = 2, kLeastPopupPoints = 4, kSmallPopupFontHeight = -13;

// The chart's objects from first to last, clamped to the objects there are.
std::pair<long, long> ClampedRange(CReportEngine& chart, int first, int last) {
  // An index outside the objects falls back to its own end of the range: with 10 objects, a first
  // of 12 gives 0 and a last of 25 gives 9. With no objects the end is -1, so a loop over the
  // range does not run.
  const long count = chart.BrosLength();
  const long from = first < 0 || first >= count ? 0 : first;
  const long to = last < 0 || last >= count ? count - 1 : last;
  return {from, to};
}

}  // namespace

// Works out the icon's place in screen coordinates, kHoverIconGap to the right of the event's box
// and level with its top. The result is empty for an index out of range, a hidden window or an
// icon not yet loaded, which callers can test for.
CRect CBaseChartView::GetHoverIconRect(int index) {
  CReportEngine* chart = GetChart();
  if (!chart || index < 0 || index >= chart->BrosLength() || !IsWindowVisible()) return CRect(0, 0, 0, 0);
  CRect rect = ChartRectToClient(static_cast<CTRect<double>>(chart->Bros(index)));
  ClientToScreen(reinterpret_cast<LPPOINT>(&rect.left));
  ClientToScreen(reinterpret_cast<LPPOINT>(&rect.right));
  BITMAP icon{};
  if (m_bmHoverIcon.GetSafeHandle()) m_bmHoverIcon.GetBitmap(&icon);
  const int left = rect.right + kHoverIconGap;
  return CRect(left, rect.top, left + icon.bmWidth, rect.top + icon.bmHeight);
}

int CBaseChartView::HitTestEvent(CPoint point, CReportEngine* chart) {
  if (!chart) return -1;
  return static_cast<int>(HitIndex(*chart).EventAt(*chart, ClientToChartPoint(point)));
}

// Keeps one index and rebuilds it when it no longer covers the chart. The returned reference is
// good only until the next rebuild.
const EventHitIndex& CBaseChartView::HitIndex(const CReportEngine& chart) {
  if (!m_pHitIndex || !m_pHitIndex->Covers(chart)) m_pHitIndex = std::make_unique<EventHitIndex>(chart);
  return *m_pHitIndex;
}

bool CBaseChartView::TrackEventHover(UINT, CPoint point, CReportEngine* chart, int, int) {
  if (m_bRubberBand || m_bTracking || !chart) return false;
  CPoint cursor;
  ::GetCursorPos(&cursor);
  // While the cursor is on the highlighted event's icon that event stays the hovered one, since
  // the icon lies outside the event's box and a plain hit test would lose it.
  int index = m_nPopupIndex >= 0 && GetHoverIconRect(m_nPopupIndex).PtInRect(cursor) ? m_nPopupIndex
                                                                                       : HitTestEvent(point, chart);
  if (index >= 0 && !CanShowEventPopup(index)) index = -1;
  m_nHoverIndex = index;
  if (index >= 0) {
    m_pHoverEvent = &chart->Bros(index);
    const cEVENT* event = m_pHoverEvent->GetEvent();
    // A copy, shared with the popup, so what is shown does not depend on the document's event
    // staying where it is.
    m_spHoverEvent = event ? std::make_shared<cEVENT>(*event) : nullptr;
  } else {
    m_pHoverEvent = nullptr;
  }
  if (index == m_nPopupIndex) {
    KillTimer(kHoverMoveTimer);
  } else {
    // Setting a running timer starts it afresh, so the highlight moves only once no further mouse
    // move has come for kHoverMoveDelay.
    SetTimer(kHoverMoveTimer, kHoverMoveDelay);
  }
  if (index >= 0 && index == m_nPopupIndex && m_rcHoverIcon.PtInRect(cursor)) {
    const bool showsOther = !m_pEventPopup || !m_pEventPopup->IsShown() || m_pEventPopup->m_nShownObjectId != index;
    SetPopupTimer(showsOther);
    return true;
  }
  return false;
}

void CBaseChartView::SetPopupTimer(bool on) {
  if (on) {
    m_nPopupTimer = SetTimer(kPopupDelayTimer, kPopupDelay);
  } else {
    KillTimer(kPopupDelayTimer);
    m_nPopupTimer = 0;
  }
}

void CBaseChartView::BeginEventHighlight() {
  // The hovered event becomes the highlighted one here. Nothing is drawn yet: the invalidated area
  // brings on the paint in which DrawHoverIcons fills m_rcHoverIcon.
  m_nPopupIndex = m_nHoverIndex;
  m_pPopupEvent = m_pHoverEvent;
  CRect icon = GetHoverIconRect(m_nPopupIndex);
  if (icon.IsRectEmpty()) return;
  ScreenToClient(reinterpret_cast<LPPOINT>(&icon.left));
  ScreenToClient(reinterpret_cast<LPPOINT>(&icon.right));
  InvalidateRect(&icon, FALSE);
}

// Takes the highlight away but leaves m_nHoverIndex alone, so OnHoverTimer can go on to highlight
// the new event. A pinned popup stays open.
void CBaseChartView::CancelEventHover() {
  SetPopupTimer(false);
  m_nPopupIndex = -1;
  m_pPopupEvent = nullptr;
  if (m_rcHoverIcon != kNoIconRect) {
    CRect icon = m_rcHoverIcon;
    ScreenToClient(reinterpret_cast<LPPOINT>(&icon.left));
    ScreenToClient(reinterpret_cast<LPPOINT>(&icon.right));
    if (m_hWnd) InvalidateRect(&icon, FALSE);
  }
  m_rcHoverIcon = kNoIconRect;
  if (m_pEventPopup && !m_pEventPopup->IsPinned()) m_pEventPopup->Hide();
}

void CBaseChartView::ReleaseHover() {
  if (m_pEventPopup) m_pEventPopup->DestroyPopupWindow();
  m_pEventPopup.reset();
  m_spHoverEvent.reset();
  m_pHoverEvent = m_pPopupEvent = m_pHoverDocEvent = nullptr;
  m_nHoverIndex = m_nPopupIndex = m_nPinnedIndex = -1;
}

void CBaseChartView::HideEventPopup() {
  if (!m_pEventPopup) return;
  // Unlike CancelEventHover, this closes a pinned popup too, clearing its pin first.
  m_pEventPopup->ClearPinnedState();
  m_pEventPopup->Hide();
}

void CBaseChartView::PinEventPopup(bool pin) {
  if (pin) {
    // The index and rectangle are kept apart from the hover's, so the pinned event's icon can stay
    // while the highlight moves on to another.
    m_nPinnedIndex = m_nHoverIndex;
    m_rcPinned = m_rcHoverIcon;
    return;
  }
  m_nPinnedIndex = -1;
  CRect pinned = m_rcPinned;
  if (m_hWnd && pinned != kNoIconRect) {
    ScreenToClient(reinterpret_cast<LPPOINT>(&pinned.left));
    ScreenToClient(reinterpret_cast<LPPOINT>(&pinned.right));
    InvalidateRect(&pinned, FALSE);
  }
  m_rcPinned = kNoIconRect;
}

const CChartSlide* CBaseChartView::GetPopupSlide() const {
  auto* frame = dynamic_cast<CMainFrame*>(GetMainWindow());
  return frame ? frame->GetChartListWnd().GetSelectedSlide() : nullptr;
}

bool CBaseChartView::SlideShowsEventPopups() const {
  const CChartSlide* slide = GetPopupSlide();
  return slide && slide->m_bInfoPopups;
}

void CBaseChartView::BuildPopupColumns() {
  m_PopupColumns.clear();
  if (!SlideShowsEventPopups()) return;
  const CChartSlide* slide = GetPopupSlide();
  std::vector<KcxTypes::EVENT_PROPERTY> columns;
  slide->m_InfoPopupColumns.GetShownColumns(columns);
  for (KcxTypes::EVENT_PROPERTY id : columns) m_PopupColumns.push_back(id);
}

bool CBaseChartView::ShowEventPopup(bool pinned) {
  SetPopupTimer(false);
  const bool showsHovered =
      m_pEventPopup && m_pEventPopup->IsShown() && m_pEventPopup->m_nShownObjectId == m_nHoverIndex;
  // The timer path goes on only for the highlighted event that is still hovered and not already
  // shown. A pinned call skips this but must still pass the icon test below.
  if (!pinned && (m_nHoverIndex < 0 || m_nHoverIndex != m_nPopupIndex || showsHovered)) return false;
  // Every click is offered here first: one away from the icon makes no popup.
  CPoint cursor;
  ::GetCursorPos(&cursor);
  CYarnlogDoc* doc = GetDocument();
  if (!m_rcHoverIcon.PtInRect(cursor) || !doc) return false;
  CloseHoverMenu();
  if (!m_PopupFont.GetSafeHandle()) {
    LOGFONTW font{};
    GetSystemMenuFont(font);
    const int resolution = 96;
    // A negative font height is a character height. A height of -12 gives -9 points; two more make
    // 11, and 11 * 96 / 72 rounds to 15, so the new height is -15. Below four points the fixed
    // small height is used.
    const int points = ::MulDiv(font.lfHeight, 72, resolution);
    font.lfHeight = -points < kLeastPopupPoints ? kSmallPopupFontHeight
                                                : -::MulDiv(kPopupFontGrowth - points, resolution, 72);
    m_PopupFont.CreateFontIndirect(&font);
  }
  if (!m_pEventPopup) {
    m_pEventPopup = std::make_unique<CEventInfoPopup>();
    if (!m_pEventPopup->Create()) return false;
    m_pEventPopup->SetFont(static_cast<HFONT>(m_PopupFont.GetSafeHandle()));
  }
  m_pEventPopup->m_pDocument = doc;
  m_pEventPopup->m_pColumns = &doc->m_columns;
  BuildPopupColumns();
  m_pEventPopup->SetPropertyIds(m_PopupColumns);
  m_pEventPopup->SetEvent(m_spHoverEvent);
  m_pEventPopup->m_nShownObjectId = m_nHoverIndex;
  std::function<void()> onHide;
  // When a pinned popup hides, this drops the pin and has its icon's area repainted.
  if (pinned) onHide = [this] { PinEventPopup(false); };
  m_pEventPopup->Show(cursor, m_rcHoverIcon, pinned, m_ptDocOnScreen, m_hWnd, std::move(onHide));
  if (pinned) PinEventPopup(true);
  return true;
}

void CBaseChartView::DrawHoverIcons(CDC* dc, CBitmap* backBuffer, const CRect&) {
  m_ptDocOnScreen = GetDocumentOriginOnScreen();
  if (m_pEventPopup) m_pEventPopup->FollowView(m_ptDocOnScreen);
  if (!m_bmHoverIcon.GetSafeHandle()) {
    CGdiPlus::LoadFileAsDIB(dc, &m_bmHoverIcon, AfxGetInstanceHandle(), MAKEINTRESOURCE(IDR_HOVER_ICON));
  }
  if (!m_bmHoverIcon.GetSafeHandle() || !backBuffer) return;
  const CPoint viewport = dc->GetViewportOrg();
  auto paint = [&](int index) {
    CRect icon = GetHoverIconRect(index);
    if (icon.IsRectEmpty()) return icon;
    ScreenToClient(reinterpret_cast<LPPOINT>(&icon.left));
    ScreenToClient(reinterpret_cast<LPPOINT>(&icon.right));
    // The blend works on the bitmap itself, which knows no viewport origin: with an origin of 20,
    // client x 120 is bitmap x 100. The shift is undone afterwards because the rectangle is
    // returned in screen coordinates.
    icon.OffsetRect(-viewport.x, -viewport.y);
    BmpPainter::BlendIndirect(backBuffer, &m_bmHoverIcon, icon.left, icon.top, kHoverIconIntensity, kHoverIconKey);
    icon.OffsetRect(viewport.x, viewport.y);
    ClientToScreen(reinterpret_cast<LPPOINT>(&icon.left));
    ClientToScreen(reinterpret_cast<LPPOINT>(&icon.right));
    return icon;
  };
  const bool pinnedIcon = m_nPinnedIndex >= 0 && m_nPinnedIndex != m_nHoverIndex;
  const bool hoverIcon = m_pPopupEvent && IsWindowVisible();
  if (!pinnedIcon && !hoverIcon) return;
  // The buffer's bytes take its drawing while it is out of its context, and the context draws from
  // the blended bytes once it holds the buffer again.
  const bool held = backBuffer == &m_BackBuffer && m_BackBufferDC.GetSafeHdc() && m_pBufferDCBitmap;
  if (held) m_BackBufferDC.SelectObject(m_pBufferDCBitmap);
  if (pinnedIcon) m_rcPinned = paint(m_nPinnedIndex);
  if (hoverIcon) m_rcHoverIcon = paint(m_nPopupIndex);
  if (held) m_BackBufferDC.SelectObject(&m_BackBuffer);
}

bool CBaseChartView::TrackDocIconHover(UINT, CPoint point, CReportEngine* chart, int first, int last) {
  if (!chart || chart->BrosLength() == 0) return false;
  const CTPoint<double> inches = ClientToChartPoint(point);
  const auto [from, to] = ClampedRange(*chart, first, last);
  int type = kNoDocType;
  for (long i = from; i <= to && type == kNoDocType; ++i) {
    CGBaseEvent& event = chart->Bros(i);
    if (!event.IsVisible()) continue;
    type = static_cast<int>(event.GetDocList().PointToDocType(inches));
    if (type != kNoDocType) m_pHoverDocEvent = &event;
  }
  if (type == kNoDocType) {
    KillTimer(kDocIconTimer);
    m_nHoverDocType = kNoDocType;
    return false;
  }
  if (type == m_nHoverDocType) return false;
  // CloseHoverMenu stops kDocIconTimer, so it has to come before the SetTimer below.
  CloseHoverMenu();
  m_bHoverMenu = true;
  SetTimer(kDocIconTimer, kDocIconDelay);
  m_nHoverDocType = type;
  return true;
}

void CBaseChartView::ShowAttachmentMenu(CPoint screen, CGBaseEvent* event, int docType) {
  if (m_IconMenu.GetWx() || !event || !event->GetEvent()) return;
  m_bHoverMenu = true;
  ARRAY<const CAttachment*> attachments;
  event->GetEvent()->GetAttachmentsOfType(static_cast<uint32_t>(docType), attachments);
  if (attachments.Length() > 0) {
    RunAttachmentsMenu(this, static_cast<CYarnlogDoc*>(GetDocument()), attachments, m_IconMenu, screen);
  }
  m_bHoverMenu = false;
}

bool CBaseChartView::OnDocIconRightClick(UINT, CPoint point, CReportEngine* chart) {
  if (!chart) return false;
  const CTPoint<double> inches = ClientToChartPoint(point);
  for (long i = 0; i < chart->BrosLength(); ++i) {
    CGBaseEvent& event = chart->Bros(i);
    if (!event.IsVisible()) continue;
    const int type = static_cast<int>(event.GetDocList().PointToDocType(inches));
    if (type == kNoDocType) continue;
    CPoint cursor;
    if (!::GetCursorPos(&cursor)) return false;
    ShowAttachmentMenu(cursor, &event, type);
    return true;
  }
  return false;
}

bool CBaseChartView::IsHoverMenuOpen() {
  // Before a menu exists the flag alone answers; once there is one, it counts as open while its
  // items have a place on screen.
  if (!m_IconMenu.GetWx()) return m_bHoverMenu;
  return !GetMenuBoundingRect(m_IconMenu).IsRectEmpty();
}

void CBaseChartView::CloseHoverMenu() {
  if (IsHoverMenuOpen()) {
    m_bHoverMenu = false;
    // Ends the menu's modal wait as Escape would; the menu itself goes once that wait has returned,
    // since the toolkit still reads it on the way out.
    CMenu::EndMenu();
  }
  KillTimer(kDocIconTimer);
  KillTimer(kHoverMenuTimer);
}

CRect CBaseChartView::GetMenuBoundingRect(CMenu& menu) {
  CRect first, last;
  const int count = menu.GetMenuItemCount();
  if (count <= 0 || !menu.GetMenuItemRect(0, first) || !menu.GetMenuItemRect(count - 1, last)) return CRect();
  CRect bounds;
  // Joining the first and last items covers those between them, as a popup menu lays its items out
  // in a column.
  bounds.UnionRect(&first, &last);
  return bounds;
}

bool CBaseChartView::OnHoverTimer(UINT_PTR id) {
  switch (id) {
    case kDocIconTimer: {
      KillTimer(kDocIconTimer);
      CPoint cursor;
      if (m_pHoverDocEvent && m_nHoverDocType != kNoDocType && ::GetCursorPos(&cursor)) {
        // Started before the menu, since ShowAttachmentMenu does not return until the menu has
        // closed, and this timer is what closes it when the cursor leaves.
        SetTimer(kHoverMenuTimer, kHoverMenuPeriod);
        ShowAttachmentMenu(cursor, m_pHoverDocEvent, m_nHoverDocType);
      }
      return true;
    }
    case kHoverMenuTimer: {
      if (!IsHoverMenuOpen()) return true;
      CRect around = GetMenuBoundingRect(m_IconMenu);
      around.InflateRect(kHoverMenuSlack, kHoverMenuSlack);
      CPoint cursor;
      ::GetCursorPos(&cursor);
      if (!around.PtInRect(cursor)) CloseHoverMenu();
      return true;
    }
    case kPopupDelayTimer: {
      SetPopupTimer(false);
      // Checked again because the mouse may have moved on while the timer ran; a pinned popup is
      // not replaced by hovering.
      if (m_nHoverIndex >= 0 && m_nHoverIndex == m_nPopupIndex && (!m_pEventPopup || !m_pEventPopup->IsPinned()))
        ShowEventPopup(false);
      return true;
    }
    case kHoverMoveTimer: {
      KillTimer(kHoverMoveTimer);
      if (m_nPopupIndex == m_nHoverIndex) return true;
      // Has to come before BeginEventHighlight, as it resets m_nPopupIndex and invalidates the old
      // icon's area.
      CancelEventHover();
      if (m_nHoverIndex < 0) {
        m_nPopupIndex = -1;
        m_pHoverDocEvent = nullptr;
        // TrackEventHover keeps the event copy when the mouse leaves the events; it is let go
        // here, once the delay has passed.
        m_spHoverEvent.reset();
      } else {
        BeginEventHighlight();
      }
      return true;
    }
    default: return false;
  }
}
