// CVuvaZovaView's commands on the chart and its selected objects: grid lines, the caption position
// of the selected events and formatting the events.
#include <iterator>

#include "app/mainwnd/vuvazova_view.h"
#include "app/shell/yarnlog_doc.h"
#include "core/axis/screen_dc.h"
#include "core/engine/time_line_chart.h"
#include "platform/mfc/cmd_ui.h"

namespace {

// The four caption-position commands, 13357 to 13360, in their order.
constexpr EVENT_TEXT_POS kTextPositions[] = {ETP_AUTOMATIC, ETP_INSIDE, ETP_LEFT, ETP_RIGHT};
// The commands have to stay consecutive and in the table's order, because the id's distance from
// this one is the table index.
constexpr UINT kFirstTextPositionCommand = 13357;

// Answers false and leaves position unset for an id outside the table, so callers may read it only
// after true.
bool TextPositionOf(UINT id, EVENT_TEXT_POS& position) {
  // The lower bound also keeps the unsigned subtraction below from wrapping round.
  if (id < kFirstTextPositionCommand || id >= kFirstTextPositionCommand + std::size(kTextPositions)) return false;
  // For example, 13359 - 13357 = 2, which is ETP_LEFT.
  position = kTextPositions[id - kFirstTextPositionCommand];
  return true;
}

// The flag's new value: the negation of its current one, an unset flag counting as false.
bool Toggled(const bool* flag) { return !(flag && *flag); }

}  // namespace

void CVuvaZovaView::OnGridlines() {
  CYarnlogDoc* doc = GetDocument();
  CGVuvaZova* chart = GetBarChart();
  if (!doc || !chart) return;
  // A flag that was never set counts as off, so the first toggle turns the lines on.
  const bool show = Toggled(chart->GetGridlines());
  chart->ShowGridlines(&show);
  doc->SetModifiedFlag();
  OnChartChanged();
}

void CVuvaZovaView::OnUpdateGridlines(CCmdUI* cmdUI) {
  CGVuvaZova* chart = GetBarChart();
  cmdUI->SetCheck(chart && chart->IsGridLinesVisible() ? 1 : 0);
}

// With nothing selected it returns before a change is opened, so no empty undo step arises and the
// document stays unmodified.
void CVuvaZovaView::SetTextPosition(EVENT_TEXT_POS position) {
  CYarnlogDoc* doc = GetDocument();
  ARRAY<CGEVENT*>& events = m_Selection.m_BarEvents;
  if (!doc || !GetBarChart() || events.Length() == 0) return;
  // The selection is marked and the change opened before the first event is altered; the new
  // layout waits until the change is closed.
  MarkSelectionDirty();
  BeginChartChange();
  for (int32_t i = 0; i < events.Length(); ++i) events[i]->SetTextPos(position);
  EndChartChange();
  doc->SetModifiedFlag();
  OnChartChanged();
}

void CVuvaZovaView::OnTextPositionCommand(UINT id) {
  EVENT_TEXT_POS position;
  if (TextPositionOf(id, position)) SetTextPosition(position);
}

void CVuvaZovaView::OnUpdateTextPosition(CCmdUI* cmdUI) {
  const ARRAY<CGEVENT*>& events = m_Selection.m_BarEvents;
  EVENT_TEXT_POS position;
  if (!TextPositionOf(cmdUI->m_nID, position) || events.Length() == 0) {
    cmdUI->Enable(FALSE);
    cmdUI->SetCheck(0);
    return;
  }
  // The item is checked only when all selected events share its position; with one left and one
  // right, none of the four is checked. The loop stops at the first difference.
  bool all = true;
  for (int32_t i = 0; i < events.Length() && all; ++i) all = events[i]->GetTextPos() == position;
  cmdUI->Enable(TRUE);
  cmdUI->SetCheck(all ? 1 : 0);
}

void CVuvaZovaView::OnFormatEvents() {
  CGVuvaZova* chart = GetBarChart();
  // A false answer from FormatEvents ends the command before anything is wrapped or laid out
  // again.
  if (!chart || !FormatEvents(m_Selection.m_BarEvents, true)) return;
  {
    // The block gives the measuring context back before the chart is laid out and repainted.
    CMeasuringDC screen(nullptr);
    chart->ReWrapEventsToTime(screen.get(), m_Selection.m_BarEvents);
  }
  OnChartChanged();
}

void CVuvaZovaView::OnUpdateBarEventsSelected(CCmdUI* cmdUI) { cmdUI->Enable(m_Selection.m_BarEvents.Length() > 0); }
