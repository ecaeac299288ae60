// The status toolbar's texts, made from the document's events and its active chart.
#include "app/mainwnd/status_texts.h"

#include "app/mainwnd/base_chart_view.h"
#include "app/resources/resource_ids.h"
#include "core/engine/report_engine.h"
#include "core/events/event_array.h"
#include "platform/mfc/resources.h"

namespace {

// Builds the status texts from an event array, a chart and a page size, and keeps no state between
// calls. The date range takes each end from the chart separately; a date set by the user is
// wrapped by SingleMoment with a default second date and time, so that both sources can be
// formatted alike. Without a chart the date and page texts are empty.
CFuzzyDateTime SingleMoment(const tagBIGDATETIME& moment) {
  return CFuzzyDateTime(moment.date, moment.time, BIGDATE(), BIGTIME());
}

// Only a time text of two or more characters is joined with " at ".
const wchar_t* AtBefore(const CString& time) { return time.GetLength() >= 2 ? L" at " : L""; }

}  // namespace

CString EventCountText(const EVENT_ARRAY& events) {
  int usable = 0;
  for (int32_t i = 0; i < events.Length(); ++i) {
    if (events[i].IsUseable(0)) ++usable;
  }
  CString text;
  text.Format(LoadStringResource(IDS_EVENTS_IN_FILE), usable, static_cast<int>(events.Length()));
  return text;
}

CString DateRangeText(const CReportEngine* chart) {
  if (!chart) return {};
  // The two ends are chosen independently: a start set by the user can stand beside the latest
  // date of the data.
  const CFuzzyDateTime start = chart->IsUserStartDate() ? SingleMoment(chart->GetReqStartDate()) : chart->GetMinDataDate();
  const CFuzzyDateTime end = chart->IsUserEndDate() ? SingleMoment(chart->GetReqEndDate()) : chart->GetMaxDataDate();
  if (start.IsEmpty() || end.IsEmpty()) return {};
  // Has to run before the next two lines, which read the static formats it fills.
  cEVENT::FillEmptyFormats();
  const CString startDate = start.FormatDate(cEVENT::m_szDateFormat), endDate = end.FormatDate(cEVENT::m_szDateFormat);
  const CString startTime = start.FormatTime(cEVENT::m_szTimeFormat), endTime = end.FormatTime(cEVENT::m_szTimeFormat);
  CString text;
  // A time text of one character loses only the joining word; the text itself is still appended.
  text.Format(L"From %s%s%s to %s%s%s", startDate.GetString(), AtBefore(startTime), startTime.GetString(),
              endDate.GetString(), AtBefore(endTime), endTime.GetString());
  return text;
}

CString PageCountText(const CTSize<double>& printablePage, CReportEngine* chart) {
  if (!chart) return {};
  const CSize pages = CBaseChartView::CountPages(printablePage, chart->GetChartRect());
  CString text;
  text.Format(LoadStringResource(IDS_PAGE_COUNT), static_cast<long>(pages.cx), static_cast<long>(pages.cy));
  return text;
}
