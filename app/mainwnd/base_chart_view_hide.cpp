// CBaseChartView's hiding of the selected events (a recurring one takes its whole series along when the
// user agrees) and deleting of the selected pictures and text boxes with them.
#include <vector>

#include "app/mainwnd/base_chart_view.h"
#include "app/shell/frame_messages.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/graphic_event_flag.h"
#include "core/engine/report_engine.h"
#include "core/engine/time_line_event.h"
#include "core/events/event.h"
#include "core/events/event_extras.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/win_app.h"
#include "platform/ui/message_box.h"

namespace {

// Takes the selected events out of use and deletes the selected pictures and text boxes, both
// inside one chart change. The events are collected first; if one belongs to a series, the user's
// single answer shrinks or widens that list, and the rest of HideSelectedEvents works from the
// result. An event recurs when its series number is above zero. The events' dirty marks go on
// before the change opens and come off after it has closed.
bool IsRecurring(const cEVENT& event) { return event.Extras().m_nSeries > 0; }

// After the user's answer: Cancel leaves out every recurring event; OK adds every event of each
// recurring event's series.
void ApplyRecurrenceAnswer(std::vector<cEVENT*>& events, bool wholeSeries, EVENT_ARRAY& all) {
  if (!wholeSeries) {
    std::erase_if(events, [](const cEVENT* event) { return IsRecurring(*event); });
    return;
  }
  // The count is fixed before the loop because push_back grows the same vector. A chosen event
  // matches its own series and can appear twice, so one event of a series of three gives four
  // entries; later steps then just set the same values on it again.
  const size_t chosen = events.size();
  for (size_t i = 0; i < chosen; ++i) {
    if (!IsRecurring(*events[i])) continue;
    const int32_t series = events[i]->Extras().m_nSeries;
    for (int32_t k = 0; k < all.Length(); ++k)
      if (all[k].Extras().m_nSeries == series) events.push_back(&all[k]);
  }
}

}  // namespace

void CBaseChartView::HideSelectedEvents() {
  CReportEngine* chart = GetChart();
  CYarnlogDoc* doc = GetDocument();
  if (!chart || !doc) return;
  MarkSelectionDirty();
  std::vector<cEVENT*> events = SelectedEvents();
  for (const cEVENT* event : events) {
    if (!IsRecurring(*event)) continue;
    const int answer = AfxMessageBox(
        L"You have selected one or more Recurring events.\n\n This will hide all the recurrences", MB_OKCANCEL);
    ApplyRecurrenceAnswer(events, answer == IDOK, doc->m_events);
    // Ends the loop at once, since the answer has changed the vector being walked; the user is
    // asked only one time.
    break;
  }

  for (cEVENT* event : events) event->SetDirty(true);
  BeginChartChange();
  for (cEVENT* event : events) event->SetUseable(0);
  for (int32_t i = 0; i < m_Selection.m_FlagEvents.Length(); ++i) m_Selection.m_FlagEvents[i]->GetConnector().Clear();
  bool transactionOpen = true;
  ARRAY<CGImage*> pictures = m_Selection.m_Pictures;
  chart->deleteImages(transactionOpen, pictures);
  ARRAY<CGAnnotation*> boxes = m_Selection.m_Annotations;
  chart->deleteAnnotations(transactionOpen, boxes);
  // The selection still lists the deleted objects, so it is cleared before the chart is refreshed.
  ClearSelection();
  if (!events.empty()) {
    OnChartChanged();
    chart->RefreshTheme();
    NotifyParent(kFormatted);
  }
  EndChartChange();
  if (!events.empty()) doc->SetModifiedFlag();
  for (cEVENT* event : events) event->SetDirty(false);
  if (CWnd* main = GetMainWindow()) main->PostMessage(WM_REFRESH_STATUS_TEXTS, 0, 0);
}

void CBaseChartView::OnDeleteSelection() {
  HideSelectedEvents();
  ReloadSelectionHandles();
  OnChartChanged();
  if (CYarnlogDoc* doc = GetDocument()) doc->SetModifiedFlag();
}

void CBaseChartView::OnUpdateDeleteSelection(CCmdUI* cmdUI) {
  const CSelectionCollection& selected = m_Selection;
  cmdUI->Enable(selected.m_Annotations.Length() > 0 || selected.m_Pictures.Length() > 0 ||
                selected.m_BarEvents.Length() > 0 || selected.m_FlagEvents.Length() > 0);
}
