// A chart view's charts: their allocation, links, dirty state and the copying of a whole view.
#include "core/engine/chart_view.h"

#include <algorithm>
#include <new>

#include "core/engine/chronology.h"
#include "core/engine/flag_chart.h"
#include "core/engine/graphic_evs.h"
#include "core/engine/time_line_chart.h"
#include "core/events/event_array.h"

// Owns a chronology and one chart, a time line or a flag chart, and ties them to this view and its
// events. AllocCharts replaces the whole set; new charts get their view and event list only
// through ResetChartViewPtrs and ResetEventArrayPtrs. Assignment allocates charts of the source's
// kind, links them, copies their content, links the events again with a rebuild, and then copies
// the events' graphic sets.
CChartView::CChartView() : cKCXobject(KcxTypes::KCX_CChartView, true) {}

CChartView::CChartView(const CChartView& other) : CChartView() { *this = other; }

CChartView::~CChartView() = default;

void CChartView::ResetToDefaults() {
  UnallocCharts();
  cKCXobject::operator=(cKCXobject(KcxTypes::KCX_CChartView, true));
  m_nIndex = -1;
  m_szName = L"";
  m_Active = KcxTypes::KCX_NO_REPORT;
  m_pEventArray = nullptr;
  m_nUniqueId = -1;
}

// Goes by the chart that exists, not by m_Active, so a view that shows its chronology still
// reports the chart behind it.
KcxTypes::KCX_REPORT_TYPES CChartView::GetChartType() const {
  if (m_pBarChart) return KcxTypes::KCX_TIMELINE;
  if (m_pFlagChart) return KcxTypes::KCX_FLAGCHART;
  return KcxTypes::KCX_NO_REPORT;
}

CReportEngine* CChartView::GetActiveChart() const {
  if (m_Active == KcxTypes::KCX_TIMELINE) return m_pBarChart.get();
  if (m_Active == KcxTypes::KCX_FLAGCHART) return m_pFlagChart.get();
  return nullptr;
}

bool CChartView::UnallocCharts() {
  m_pChron.reset();
  m_pBarChart.reset();
  m_pFlagChart.reset();
  return true;
}

bool CChartView::AllocCharts(KcxTypes::KCX_REPORT_TYPES type) {
  // The old charts go even when the type is then refused; m_Active changes only on success.
  UnallocCharts();
  if (type == KcxTypes::KCX_TIMELINE) {
    m_pBarChart.reset(new (std::nothrow) CGVuvaZova(nullptr, nullptr));
    if (!m_pBarChart) return false;
  } else if (type == KcxTypes::KCX_FLAGCHART) {
    m_pFlagChart.reset(new (std::nothrow) CGFlagChart());
    if (!m_pFlagChart) return false;
  } else {
    return false;
  }
  m_pChron.reset(new (std::nothrow) CChronology());
  if (!m_pChron) {
    UnallocCharts();
    return false;
  }
  m_Active = type;
  return true;
}

void CChartView::Clear() {
  AllocCharts(m_Active);
  m_szName = L"";
}

void CChartView::ResetChartViewPtrs() {
  if (m_pChron) m_pChron->SetChartView(this);
  if (m_pBarChart) m_pBarChart->SetChartView(this);
  if (m_pFlagChart) m_pFlagChart->SetChartView(this);
}

void CChartView::ResetEventArrayPtrs(bool rebuild) {
  if (m_pChron) m_pChron->SetEventArray(m_pEventArray, rebuild);
  if (m_pBarChart) m_pBarChart->SetEventArray(m_pEventArray, rebuild);
  if (m_pFlagChart) m_pFlagChart->SetEventArray(m_pEventArray, rebuild);
}

void CChartView::setAllDirty() {
  if (m_pChron) m_pChron->SetAllDirty();
  if (m_pFlagChart) m_pFlagChart->SetAllDirty();
  if (m_pBarChart) m_pBarChart->SetAllDirty();
}

void CChartView::clearAllDirty() {
  if (m_pChron) m_pChron->ClearDirty();
  if (m_pFlagChart) m_pFlagChart->ClearDirty();
  if (m_pBarChart) m_pBarChart->ClearDirty();
}

CChartView& CChartView::operator=(const CChartView& other) {
  if (this == &other) return *this;
  // A source without charts leaves this view without them too, and the null checks below then skip
  // the copying.
  AllocCharts(other.GetChartType());
  ResetChartViewPtrs();
  // No rebuild yet, as the charts' content is about to be replaced.
  ResetEventArrayPtrs(false);
  if (m_pBarChart && other.m_pBarChart) *m_pBarChart = *other.m_pBarChart;
  if (m_pFlagChart && other.m_pFlagChart) *m_pFlagChart = *other.m_pFlagChart;
  if (m_pChron && other.m_pChron) *m_pChron = *other.m_pChron;
  m_szName = other.m_szName;
  // AllocCharts set this to the chart's type, while the source may have its chronology active.
  m_Active = other.m_Active;
  // A view that already has events keeps them, which lets a stack be copied over its own event
  // list.
  if (!m_pEventArray) m_pEventArray = other.m_pEventArray;
  ResetEventArrayPtrs(true);
  // The two lists are the same events when a view is duplicated, or copies of each other when a whole
  // document is copied; a shorter source list or a missing set leaves the rest as it is.
  if (m_pEventArray && other.m_pEventArray) {
    const int32_t count = std::min(m_pEventArray->Length(), other.m_pEventArray->Length());
    for (int32_t i = 0; i < count; ++i) {
      // Duplicating view 1 into view 4 over one list copies each event's set 1 into its set 4.
      const auto mine = (*m_pEventArray)[i].GetGraphicEventSet(m_nIndex);
      const auto theirs = (*other.m_pEventArray)[i].GetGraphicEventSet(other.m_nIndex);
      if (mine && theirs && mine != theirs) *mine = *theirs;
    }
  }
  // The index and the unique id are not taken over: they belong to this view's place in its stack.
  cKCXobject::operator=(other);
  return *this;
}
