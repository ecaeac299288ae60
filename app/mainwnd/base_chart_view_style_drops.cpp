// CBaseChartView's side of the style gallery: a style dragged over the chart picks its target, a drop
// restyles the selection in one chart change, a replaced style is replaced wherever the chart uses it.
#include <memory>

#include "app/mainwnd/base_chart_view.h"
#include "app/mainwnd/style_drop_notify.h"
#include "app/shell/yarnlog_doc.h"
#include "core/devices/connector.h"
#include "core/engine/graphic_event_flag.h"
#include "core/engine/report_engine.h"
#include "core/styles/object_style.h"
#include "core/styles/theme.h"

namespace {

// The object a dragged style would land on; one for every chart view, so the parent hears of a new
// target once however many views the drag crosses.
const CChartObject* g_pDropTarget = nullptr;

constexpr uint32_t kBackgroundStyle = 8, kConnectorStyle = 9, kAxisStyle = 4;

// Whether an object looks as a style would make it.
bool UsesStyle(const CChartObject& object, const CGBaseObjectStyle& style) {
  const std::unique_ptr<CGBaseObjectStyle> own(object.GetStyle());
  return own && own->Compare(style) == 0;
}

// Whether an object takes styles of a style's kind.
bool TakesStyleOf(const CChartObject& object, const CGBaseObjectStyle* style) {
  const std::unique_ptr<CGBaseObjectStyle> own(object.GetStyle());
  return own && style && own->Type() == style->Type();
}

// The first selected object, of any kind.
CChartObject* FirstSelected(const CSelectionCollection& selection) {
  ARRAY<CChartObject*> objects;
  selection.GetAllObjects(objects);
  return objects.Length() > 0 ? objects[0] : nullptr;
}

}  // namespace

bool CBaseChartView::IsScreenPointInWindow(POINT screen) const {
  CRect window;
  GetWindowRect(&window);
  return window.PtInRect(screen) != FALSE;
}

void CBaseChartView::TrackStyleDrag(const StyleDropNotify& record) {
  const CChartObject* target = nullptr;
  if (IsScreenPointInWindow(record.ptScreen)) {
    CPoint point = record.ptScreen;
    ScreenToClient(&point);
    m_SelectionHandler.Reset();
    SelectInRubberBand(0, point, false);
    ReloadSelectionHandles();
    CChartObject* first = FirstSelected(m_Selection);
    // A style of one kind never lands on an object of another.
    if (first && !TakesStyleOf(*first, record.pStyle)) {
      ClearSelection();
      first = nullptr;
    }
    if (first) BeginTrackAt(point, CSelectionHandler::kMarksOnly);
    target = first;
  } else {
    ClearSelection();
  }
  if (target == g_pDropTarget) return;
  g_pDropTarget = target;
  NotifyParent(kSelectionChanged);
}

void CBaseChartView::ApplyDroppedStyle(const CGBaseObjectStyle& style, bool journal) {
  CReportEngine* chart = GetChart();
  CYarnlogDoc* doc = GetDocument();
  const uint32_t type = style.Type();
  if (journal) {
    if (type == kConnectorStyle) chart->SetConnectorsDirty(true);
    // The chart journals its background only when the background itself is marked.
    if (type == kBackgroundStyle) {
      chart->SetDirty(true);
      chart->GetBackground().SetDirty(true);
    }
    if (type == kAxisStyle) {
      chart->SetAxisDirty(true);
      chart->GetAxis().SetDirty(true);
    }
    MarkSelectionDirty();
    BeginChartChange();
  }
  ARRAY<CChartObject*> selected;
  m_Selection.GetAllObjects(selected);
  for (int32_t i = 0; i < selected.Length(); ++i) selected[i]->SetStyle(&style);
  chart->GetBackground().SetStyle(&style);
  if (journal || chart->GetID() == KcxTypes::KCX_FLAGCHART) chart->SetConnectorStyle(&style);
  if (journal && type == kAxisStyle) {
    chart->GetAxis().SetStyle(&style);
    chart->GetSecondAxis().SetStyle(&style);
  }
  if (journal) EndChartChange();
  OnChartChanged();
  if (journal) {
    doc->ClearPendingTheme();
    NotifyParent(style_drop::kStyleApplied);
  }
  chart->RefreshTheme();
  NotifyParent(kFormatted);
  if (journal) doc->SetModifiedFlag();
}

void CBaseChartView::ReplaceStyle(const CGBaseObjectStyle& replaced, const CGBaseObjectStyle& replacement) {
  CReportEngine* chart = GetChart();
  ARRAY<CChartObject*> objects;
  chart->GetChartObjects(objects);
  bool used = false;
  for (int32_t i = 0; i < objects.Length() && !used; ++i) used = UsesStyle(*objects[i], replaced);
  // A style nobody uses changes nothing, and nothing goes to the journal.
  if (!used) return;
  chart->setJournal(chart->GetTheme().getJournal());
  chart->DirtyAllChartObjects(true);
  chart->jwrite(JOURNAL_BEFORE);
  for (int32_t i = 0; i < objects.Length(); ++i) {
    if (UsesStyle(*objects[i], replaced)) objects[i]->SetStyle(&replacement);
  }
  chart->jwrite(JOURNAL_AFTER);
  chart->ClearDirty();
}

BOOL CBaseChartView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* record = reinterpret_cast<const StyleDropNotify*>(lParam);
  if (!record) return CScrollView::OnNotify(wParam, lParam, result);
  const UINT code = record->hdr.code;
  CReportEngine* chart = GetChart();
  // Without a chart every notification is taken and nothing happens.
  if (!GetDocument() || !chart) {
    if (result) *result = TRUE;
    return TRUE;
  }
  switch (code) {
    case style_drop::kDragBegins:
      m_SelectionHandler.Reset();
      m_Selection.Clear();
      ReloadSelectionHandles();
      if (m_hWnd) {
        Invalidate(TRUE);
        UpdateWindow();
      }
      break;
    case style_drop::kDragMoves:
      TrackStyleDrag(*record);
      break;
    case style_drop::kDropped: {
      const CGBaseObjectStyle* style = record->pStyle;
      const bool usable = style && (m_Selection.GetCount() > 0 || style->Type() == kBackgroundStyle ||
                                    style->Type() == kConnectorStyle);
      if (usable) ApplyDroppedStyle(*style, true);
      break;
    }
    case style_drop::kReplaced:
      if (record->pStyle && record->pSecond) ReplaceStyle(*record->pStyle, *record->pSecond);
      break;
    case style_drop::kRefreshTheme:
      chart->RefreshTheme();
      NotifyParent(kFormatted);
      break;
    case style_drop::kReapply:
      if (record->pStyle && IsScreenPointInWindow(record->ptScreen)) ApplyDroppedStyle(*record->pStyle, false);
      break;
    case style_drop::kChartChanged:
      OnChartChanged();
      break;
    default:
      return CScrollView::OnNotify(wParam, lParam, result);
  }
  if (result) *result = TRUE;
  return TRUE;
}
