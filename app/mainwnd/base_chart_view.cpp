// CBaseChartView's construction, its undo record and the base behaviour of its virtual operations.
#include "app/mainwnd/base_chart_view.h"

#include "app/mainwnd/event_info_popup.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/report_engine.h"
#include "core/foundations/journal_archive.h"
#include "core/foundations/journal_guard.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/message_map.h"

VZ_IMPLEMENT_DYNCREATE(CBaseChartView, CScrollView)

// The base binds nothing: the derived views route their messages and commands to its members.
const CMessageMap* CBaseChartView::GetThisMessageMap() {
  static const CMessageMap map{CScrollView::GetThisMessageMap(), {}};
  return &map;
}

namespace {
constexpr SIZE kFirstScrollSize{10, 10};
constexpr SIZE kInitialScrollSize{100, 100};
}  // namespace

CBaseChartView::CBaseChartView(uint16_t journalType) : cKCXobject(journalType, true) {
  // A provisional size, replaced in OnInitialUpdate once the view is set up.
  SetScrollSizes(MM_TEXT, kFirstScrollSize);
}

CBaseChartView::~CBaseChartView() {
  ReleaseHover();
  DeleteBackBuffer();
}

bool CBaseChartView::jwrite(JOURNAL_OPERATIONS) {
  if (!isOpen()) return true;
  JournalValueTransfer([this](Journaling::Journal* journal) {
    // The order, zoom and then fit, is the record's format: jread must take the values in the same
    // order.
    journal->getOutputArchive()(m_dZoom, m_bFitToWindow);
  });
  return true;
}

bool CBaseChartView::jread(JOURNAL_OPERATIONS& op) {
  if (!isOpen()) return true;
  // Read into locals first, so a transfer that fails leaves the view's zoom and fit as they were.
  double zoom = m_dZoom;
  bool fit = m_bFitToWindow;
  const bool read = JournalValueTransfer([&](Journaling::Journal* journal) { journal->getInputArchive()(zoom, fit); });
  if (!read) return true;
  m_dZoom = zoom;
  m_bFitToWindow = fit;
  // The window follows the restored values for these two operations; for others just the members
  // change.
  if (op == JOURNAL_BEFORE || op == JOURNAL_AFTER) ApplyZoomToWindow();
  return true;
}

CYarnlogDoc* CBaseChartView::GetDocument() const { return dynamic_cast<CYarnlogDoc*>(CView::GetDocument()); }

unsigned CBaseChartView::GetChartID() {
  CReportEngine* chart = GetChart();
  // 0 stands for no chart.
  return chart ? chart->GetID() : 0;
}

int CBaseChartView::BeginChartChange() {
  // The hit index describes the chart as it was, so it is dropped before the change.
  // EndChartChange drops it again, as one may have been built in between.
  m_pHitIndex.reset();
  CYarnlogDoc* doc = GetDocument();
  return doc ? doc->BeginChartChange() : 0;
}

void CBaseChartView::EndChartChange() {
  m_pHitIndex.reset();
  if (CYarnlogDoc* doc = GetDocument()) doc->EndChartChange();
}

BOOL CBaseChartView::OnScrollBy(CSize sizeScroll, BOOL doScroll) {
  // An unpinned popup belongs to the spot it was opened at, which the scroll moves away; a pinned
  // one stays.
  if (m_pEventPopup && !m_pEventPopup->IsPinned()) m_pEventPopup->Hide();
  return CScrollView::OnScrollBy(sizeScroll, doScroll);
}

void CBaseChartView::OnInitialUpdate() {
  CScrollView::OnInitialUpdate();
  SetScrollSizes(MM_TEXT, kInitialScrollSize);
}

ARRAY<CChartObject*>* CBaseChartView::GetChartObjects(ARRAY<CChartObject*>& objects) {
  // Cleared before the chart is looked up, so the caller's array holds no old objects even when
  // the result is null. Otherwise the result points to that same array.
  objects.Clear();
  CReportEngine* chart = GetChart();
  if (!chart) return nullptr;
  chart->GetChartObjects(objects);
  return &objects;
}

void CBaseChartView::OnUpdateBorder(CCmdUI* cmdUI) {
  CReportEngine* chart = GetChart();
  const bool* border = chart ? chart->GetBorder() : nullptr;
  // GetBorder gives a pointer that may be null; no chart and no border setting both show as
  // unchecked.
  cmdUI->SetCheck(border && *border ? 1 : 0);
}
