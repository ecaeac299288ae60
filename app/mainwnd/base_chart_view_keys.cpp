// CBaseChartView's keyboard and wheel, and the view commands on the chart's events and time scale:
// selecting by category or by a search, adding and editing events, stretching the time scale by page
// steps.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/mainwnd/base_chart_view.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/graphic_event_flag.h"
#include "core/engine/report_engine.h"
#include "core/engine/time_line_event.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/key_state.h"
#include "platform/mfc/menu.h"
#include "platform/mfc/message_map.h"

namespace {

// Arrow keys move the selection by 1, or by 5 with Shift; the page keys move it by 5 whether Shift
// is down or not.
constexpr int kFineNudge = 1, kShiftNudge = 5, kPageNudge = 5;
// Windows scrolls three lines a wheel notch.
constexpr int kWheelNotch = 120, kLinesPerNotch = 3;
constexpr UINT kSwitchToEventEntryCommand = 12786, kAddEventCommand = 12772, kEditEventsCommand = 13369;
// A page boundary within this of an edge counts as the edge.
constexpr double kEdgeTolerance = 0.005;

// GetKeyState reports a held key in the sign bit and the toggle state in the lowest bit, so
// testing for a negative value reads only whether the key is down.
bool ShiftHeld() { return GetKeyState(VK_SHIFT) < 0; }
bool ControlKeyDown() { return GetKeyState(VK_CONTROL) < 0; }

bool IsMoveKey(UINT key) {
  return key == VK_PRIOR || key == VK_NEXT || key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
}

}  // namespace

// Three separate command ids lead to HideSelectedEvents. OnKeyUp also relies on this table: it
// sends kDeleteCommand to the view instead of calling the handler.
std::vector<MessageMapEntry> CBaseChartView::ViewCommandEntries() {
  return {
      msgmap::KeyDown(&CBaseChartView::OnKeyDown),
      msgmap::KeyUp(&CBaseChartView::OnKeyUp),
      msgmap::MouseWheel(&CBaseChartView::OnMouseWheel),
      msgmap::CommandRange(kFirstCategoryCommand, kLastCategoryCommand, &CBaseChartView::OnSelectCategory),
      msgmap::Command(kSearchCommand, &CBaseChartView::OnSearchEvents),
      msgmap::Command(kAddEventCommand, &CBaseChartView::OnAddEvent),
      msgmap::Command(kEditEventsCommand, &CBaseChartView::OnEditSelectedEvents),
      msgmap::Command(226, &CBaseChartView::HideSelectedEvents),
      msgmap::Command(12820, &CBaseChartView::HideSelectedEvents),
      msgmap::Command(12982, &CBaseChartView::HideSelectedEvents),
      msgmap::Command(kDeleteCommand, &CBaseChartView::OnDeleteSelection),
      msgmap::Update(kDeleteCommand, &CBaseChartView::OnUpdateDeleteSelection),
      msgmap::Command(kInsertBreakCommand, &CBaseChartView::OnInsertBreak),
      msgmap::Command(kDeleteBreakCommand, &CBaseChartView::OnDeleteBreak),
  };
}

// What a key does depends on the selection: a selected axis is stretched, an empty selection
// scrolls the view, and movable objects are nudged. A nudge is only tracked here; OnKeyUp applies
// it to the chart.
void CBaseChartView::OnKeyDown(UINT key, UINT, UINT) {
  ARRAY<BINDING_OBJ*> movable;
  m_Selection.GetAllRects(movable);
  // With an axis selected, keys other than Left and Right are swallowed, so the view does not
  // scroll either.
  if (m_Selection.m_Axes.Length() > 0) {
    if (key == VK_LEFT || key == VK_RIGHT)
      SendMessage(WM_COMMAND, key == VK_LEFT ? kCompressCommand : kExpandCommand, 0);
    return;
  }
  if (!IsMoveKey(key)) return;
  if (movable.Length() == 0) {
    switch (key) {
      case VK_LEFT:
        SendMessage(WM_HSCROLL, SB_LINEUP, 0);
        break;
      case VK_RIGHT:
        SendMessage(WM_HSCROLL, SB_LINEDOWN, 0);
        break;
      case VK_UP:
        SendMessage(WM_VSCROLL, SB_LINEUP, 0);
        break;
      case VK_DOWN:
        SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
        break;
      case VK_PRIOR:
        SendMessage(WM_VSCROLL, SB_PAGEUP, 0);
        break;
      case VK_NEXT:
        SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
        break;
    }
    return;
  }
  // Auto-repeat delivers many key-downs for one press. Only the first starts a track, at the
  // origin, so m_ptNudge is the whole distance moved since then.
  if (!m_bNudging) {
    m_bNudging = true;
    m_ptNudge = POINT{0, 0};
    BeginTrackAt(CPoint(0, 0), CSelectionHandler::kMove);
  }
  const int step = ShiftHeld() ? kShiftNudge : kFineNudge;
  switch (key) {
    case VK_PRIOR:
      m_ptNudge.y -= kPageNudge;
      break;
    case VK_NEXT:
      m_ptNudge.y += kPageNudge;
      break;
    case VK_LEFT:
      m_ptNudge.x -= step;
      break;
    case VK_RIGHT:
      m_ptNudge.x += step;
      break;
    case VK_UP:
      m_ptNudge.y -= step;
      break;
    case VK_DOWN:
      m_ptNudge.y += step;
      break;
  }
  // TrackTo gets the running total, not the last step: three Rights and then one with Shift give
  // 1, 2, 3 and 8.
  TrackTo(CPoint(m_ptNudge.x, m_ptNudge.y), true);
}

// Commits the nudge that OnKeyDown gathered. The release of any key but Delete does it, Shift
// included, so letting go of Shift while an arrow repeats ends one move and the next repeat starts
// another. A total of zero changes nothing in the chart.
void CBaseChartView::OnKeyUp(UINT key, UINT, UINT) {
  if (!GetChart()) return;
  if (key == VK_DELETE) {
    SendMessage(WM_COMMAND, kDeleteCommand, 0);
    return;
  }
  if (!m_bNudging || (m_ptNudge.x == 0 && m_ptNudge.y == 0)) return;
  MarkSelectionDirty();
  BeginChartChange();
  ApplyTrack(CPoint(m_ptNudge.x, m_ptNudge.y));
  EndChartChange();
  m_bNudging = false;
  m_ptNudge = POINT{0, 0};
}

BOOL CBaseChartView::OnMouseWheel(UINT flags, short delta, CPoint) {
  if ((flags & MK_CONTROL) || ControlKeyDown()) {
    OnZoomInOut(delta >= 0 ? kZoomOutCommand : kZoomInCommand);
    return TRUE;
  }
  // Whole notches count, with one as the least: a delta of 120 scrolls 3 lines, -240 scrolls 6,
  // and a fine wheel's 60 divides to 0 but still scrolls 3.
  const int lines = std::max(1, std::abs(delta) / kWheelNotch) * kLinesPerNotch;
  for (int i = 0; i < lines; ++i) SendMessage(WM_VSCROLL, delta > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
  return TRUE;
}

// Rebuilds the menu from empty, so it can be called again whenever the categories may have
// changed; without a document it stays empty. A command id is kFirstCategoryCommand plus the
// category's index, which OnSelectCategory subtracts again. Category 0 goes last under a fixed
// name: three categories give items 1 and 2, a separator, then 0.
void CBaseChartView::FillCategoryMenu(CMenu& menu, const CYarnlogDoc* doc) {
  while (menu.GetMenuItemCount() > 0) menu.DeleteMenu(0, MF_BYPOSITION);
  if (!doc) return;
  const CCategoryList& categories = doc->m_events.m_Categories;
  const int32_t count = categories.Length();
  for (int32_t i = 1; i < count; ++i)
    menu.AppendMenu(MF_STRING, kFirstCategoryCommand + i, categories[i].m_szDescription.c_str());
  if (count > 1) menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING, kFirstCategoryCommand, L"Unassigned");
}

void CBaseChartView::OnSelectCategory(UINT id) {
  CYarnlogDoc* doc = GetDocument();
  CReportEngine* chart = GetChart();
  if (!doc || !chart || id < kFirstCategoryCommand) return;
  CCategoryList& categories = doc->m_events.m_Categories;
  // The check above keeps this unsigned subtraction from wrapping; the one below drops an id whose
  // category is no longer in the list.
  const int32_t index = static_cast<int32_t>(id - kFirstCategoryCommand);
  if (index >= categories.Length()) return;
  // The identifier is a counted share of the category: its destructor releases it on every road.
  const CCategoryID category = categories.GetPermanentID(index);
  if (!category.IsValid()) return;
  // Cleared only after the category proved valid, so a command that fails leaves the old selection
  // alone.
  m_Selection.Clear();
  if (GetChartType() == KcxTypes::KCX_FLAGCHART) {
    ARRAY<CGFlagEvent*> events;
    chart->GetGraphicEvents(events);
    for (int32_t i = 0; i < events.Length(); ++i)
      if (events[i]->GetCategoryID().MatchItem(category)) m_Selection.SelectFlagEvent(events[i], false);
  } else {
    ARRAY<CGEVENT*> events;
    chart->GetGraphicEvents(events);
    for (int32_t i = 0; i < events.Length(); ++i)
      if (events[i]->GetCategoryID().MatchItem(category)) m_Selection.SelectBarEvent(events[i], false);
  }
  ShowSelectedEvents();
}

void CBaseChartView::OnSearchEvents() {
  CYarnlogDoc* doc = GetDocument();
  CReportEngine* chart = GetChart();
  if (!doc || !chart) return;
  // The chart's events in chart order, beside the graphic events that show them.
  std::vector<CGBaseEvent*> shown;
  ARRAY<const cEVENT*> events;
  for (long i = 0; i < chart->BrosLength(); ++i) {
    CGBaseEvent* graphic = chart->GetBros(i);
    if (!graphic || !graphic->GetEvent()) continue;
    // Both lists grow together, and graphics without an event are skipped in both, so an index
    // found in events is also the index of its graphic in shown.
    shown.push_back(graphic);
    events.Insert(graphic->GetEvent());
  }
  const int selected = m_Selection.m_FlagEvents.Length() + m_Selection.m_BarEvents.Length();
  ARRAY<int> found;
  bool replace = false;
  // When the search returns false, the selection stays as it was.
  if (!doc->SearchEvents(events, selected, found, replace)) return;
  // Without replace, the found events join those already selected.
  if (replace) {
    m_Selection.Clear();
    ReloadSelectionHandles();
  }
  for (int32_t i = 0; i < found.Length(); ++i) {
    if (found[i] >= 0 && static_cast<size_t>(found[i]) < shown.size()) SelectChartEvent(*shown[found[i]]);
  }
  ShowSelectedEvents();
}

// The chart type decides which selection list takes the event; an event of another class than that
// type calls for is passed over silently.
void CBaseChartView::SelectChartEvent(CGBaseEvent& event) {
  if (GetChartType() == KcxTypes::KCX_FLAGCHART) {
    if (auto* flag = dynamic_cast<CGFlagEvent*>(&event)) m_Selection.SelectFlagEvent(flag, false);
  } else if (auto* bar = dynamic_cast<CGEVENT*>(&event)) {
    m_Selection.SelectBarEvent(bar, false);
  }
}

void CBaseChartView::ShowSelectedEvents() {
  BeginTrackAt(CPoint(0, 0), CSelectionHandler::kMarksOnly);
  ReloadSelectionHandles();
  if (m_hWnd) Invalidate();
}

void CBaseChartView::OnAddEvent() {
  CWnd* main = GetMainWindow();
  if (!main) return;
  // SendMessage returns only after the command has been handled, so the switch to event entry is
  // complete before the add command arrives.
  main->SendMessage(WM_COMMAND, kSwitchToEventEntryCommand, 0);
  main->SendMessage(WM_COMMAND, kAddEventCommand, 0);
}

void CBaseChartView::OnEditSelectedEvents() {
  CYarnlogDoc* doc = GetDocument();
  if (!doc || !GetChart()) return;
  // A dialog may lead to a relayout that narrows the selection.
  const std::vector<cEVENT*> events = SelectedEvents();
  for (cEVENT* event : events) doc->EditEventInDialog(*event);
  // Called once after the last dialog, not after each event.
  OnChartChanged();
}

// Returns how far to move the edge so that it lands on the next quarter of a page, or eighth when
// fine. With an 8-inch page, an edge at 10 and 2 pages, expanding starts at 8 and steps by 2 past
// 10 to 12, returning 2; shrinking starts at 16 and steps down to 8, returning -2.
double CBaseChartView::PageStep(double edge, double page, int pages, bool expand, bool fine, double minimum) {
  // A page of zero or negative size would give a step that never gets past the edge, and the loops
  // below would not end.
  if (page <= 0) return 0;
  const double step = page / (fine ? 8 : 4);
  double value = 0;
  if (expand) {
    value = (pages - 1) * page;
    while (edge - value >= -kEdgeTolerance) value += step;
  } else {
    value = pages * page;
    while (edge - value <= kEdgeTolerance) value -= step;
  }
  // The target is limited, not the distance, so a chart already at its limit gets 0. std::clamp
  // needs minimum to be no greater than kLongestChart.
  return std::clamp(value, minimum, kLongestChart) - edge;
}

// Moves the chart's far edge along the time axis: the bottom against the page height when the axis
// is vertical, the right against the page width otherwise. Shift halves the step. The least length
// is half a page for a vertical axis and kShortestChart for a horizontal one.
void CBaseChartView::StretchTimeScale(bool expand) {
  CYarnlogDoc* doc = GetDocument();
  CReportEngine* chart = GetChart();
  if (!doc || !chart) return;
  double width = 0, height = 0;
  doc->GetPrintableAreaInches(width, height);
  const CTRect<double> rect = chart->GetChartRect();
  const CSize pages = CountPages(CTSize<double>(width, height), rect);
  const bool vertical = chart->GetAxisOrientation() != 0;
  const double amount = vertical ? PageStep(rect.bottom, height, pages.cy, expand, ShiftHeld(), height / 2)
                                 : PageStep(rect.right, width, pages.cx, expand, ShiftHeld(), kShortestChart);
  // Nothing to move, so the document is not marked as modified.
  if (amount == 0) return;
  ClearBreakHighlight();
  chart->Expand(amount);
  // The flag is up only while the scroll sizes are worked out for the new length.
  m_bZoomResizing = true;
  RecalcScrollSizes();
  m_bZoomResizing = false;
  doc->SetModifiedFlag();
  if (m_hWnd) {
    CPoint cursor;
    GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    // The stretch moved the chart under a resting mouse, so the highlight cleared above is looked
    // for again at the cursor's present place.
    TrackBreakHighlight(0, cursor);
    Invalidate();
  }
}
