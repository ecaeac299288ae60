// CFlagChartView's editing: the flag events' part of the hit test, moved and resized objects written
// back, Select All, deleting pictures and reshuffling the flags.
#include "app/mainwnd/flag_chart_view.h"
#include "app/shell/yarnlog_doc.h"
#include "core/axis/axis_tic.h"
#include "core/axis/screen_dc.h"
#include "core/engine/flag_chart.h"
#include "core/engine/graphic_event_flag.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/window_dc.h"

namespace {

// A resized axis keeps the dates it showed: its first unit and the date of its last tic, over its new
// length, with the scale chosen again.
void RescaleAxis(CDeviceAxis& axis) {
  const CBaseAxisTic* unit = axis.GetUnits();
  if (!unit) return;
  tagBIGDATETIME first{}, last{};
  if (!axis.GetStartUnit(&first) || !unit->TicToUnit(axis.GetNumTics() - 1, &last)) return;
  axis.ApproximateDateScale(&first, &last);
}

}  // namespace

void CFlagChartView::GetSelectionGroups(ARRAY<RectGroup>& groups) {
  groups.Clear();
  m_Selection.BuildHandleGroups(groups);
}

int CFlagChartView::SelectInRect(CRect rect, BOOL add) {
  CGFlagChart* chart = GetFlagChart();
  const auto flags = [&](const CTRect<double>& band, bool toggle, bool firstOnly) {
    bool hit = false;
    for (long i = chart->BrosLength() - 1; i >= 0; --i) {
      auto* event = static_cast<CGFlagEvent*>(chart->GetBros(i));
      if (!event || !event->IsVisible() || static_cast<CTRect<double>>(*event).Intersect(band).IsRectNull()) continue;
      m_Selection.SelectFlagEvent(event, toggle);
      hit = true;
      if (firstOnly) break;
    }
    return hit;
  };
  if (!chart) return SelectTopmostInRect(rect, add, flags, {});
  return SelectTopmostInRect(rect, add, flags, {&chart->GetAxis()});
}

void CFlagChartView::ApplyTrackedRect(RectGroup* group, int mode, const CTRect<double>& before,
                                      const CTRect<double>& after) {
  CGFlagChart* chart = GetFlagChart();
  if (!chart || !group || group->m_Objects.Length() == 0 || group->GetKind() == RG_BAR_EVENT) return;
  CClientDC client(this);
  PrepareChartDC(&client);
  const int saved = client.SaveDC();
  if (mode == CSelectionHandler::kResize) {
    if (CGFlagEvent* flag = group->GetFlagEvent()) {
      OffsetGroup(*group, before, after);
      flag->Reshape(&client, &after);
    } else if (CDeviceAxis* axis = group->GetAxis()) {
      static_cast<CTRect<double>&>(*axis) = after;
      RescaleAxis(*axis);
    } else {
      ResizeGroupObject(*group, after, &client);
    }
  } else if (mode == CSelectionHandler::kMove) {
    OffsetGroup(*group, before, after);
  }
  AnchorGroup(*group, chart->GetChartRect());
  client.RestoreDC(saved);
}

void CFlagChartView::OnSelectAll() {
  CGFlagChart* chart = GetFlagChart();
  if (!chart) return;
  m_Selection.Clear();
  for (long i = 0; i < chart->BrosLength(); ++i)
    if (auto* event = static_cast<CGFlagEvent*>(chart->GetBros(i))) m_Selection.SelectFlagEvent(event, true);
  SetHandleMode(nullptr, CSelectionHandler::kMarksOnly);
  ReloadSelectionHandles();
  Invalidate();
}

void CFlagChartView::OnDeletePicture() {
  CYarnlogDoc* doc = GetDocument();
  CGFlagChart* chart = GetFlagChart();
  if (!doc || !chart) return;
  ARRAY<CGImage*> victims = m_Selection.m_Pictures;
  // No transaction is open yet: the chart opens one at the first removal and says so.
  bool removed = false;
  chart->deleteImages(removed, victims);
  m_Selection.ClearPictures();
  m_SelectionHandler.Reset();
  ReloadSelectionHandles();
  OnChartChanged();
  if (removed) doc->SetModifiedFlag();
}

void CFlagChartView::OnAutoArrange() {
  CYarnlogDoc* doc = GetDocument();
  CGFlagChart* chart = GetFlagChart();
  if (!doc || !chart) return;
  {
    CWaitCursor wait;
    CMeasuringDC screen(nullptr);
    chart->DirtyAllChartObjects(true);
    chart->jstartTransaction();
    chart->jwrite(JOURNAL_BEFORE);
    chart->Reshuffle(screen.get());
    chart->jwrite(JOURNAL_AFTER);
  }
  // Re-creating the layout is an undoable change like any other: it must not be lost unasked when the
  // document closes.
  doc->SetModifiedFlag();
  OnChartChanged();
}
